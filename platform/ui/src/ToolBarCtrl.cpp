// SPDX-License-Identifier: Apache-2.0
#include "ui/ToolBarCtrl.h"

#include "ui/Dialog.h"

#include <QAction>
#include <QHelpEvent>
#include <QToolBar>
#include <QToolButton>
#include <QToolTip>

namespace ui {

// The toolbar widget: asks its ToolBarCtrl for the text of a button's tool
// tip each time the tip is to be shown.
class ToolBarCtrl::Control : public QToolBar {
public:
    // Icon-only, 16-pixel buttons on a bar that cannot be moved or torn off.
    explicit Control(ToolBarCtrl& owner) : m_owner(owner) {
        setMovable(false);
        setFloatable(false);
        setIconSize(QSize(16, 16));
        setToolButtonStyle(Qt::ToolButtonIconOnly);
    }

protected:
    // Installed on each button by AddButtons. Non-tooltip events go to the normal toolbar
    // handling.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::ToolTip) {
            return QToolBar::eventFilter(watched, event);
        }
        auto* tool = qobject_cast<QToolButton*>(watched);
        if (tool == nullptr || tool->defaultAction() == nullptr) {
            // Returning false lets a button without an action show its own tip.
            return false;
        }
        // The command id stored in the action's data selects the text, which is asked for anew
        // each time through toolTipText and OnNeedText.
        const QString text = m_owner.toolTipText(tool->defaultAction()->data().toInt());
        if (text.isEmpty()) {
            QToolTip::hideText();
        } else {
            QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), text, tool);
        }
        // Consuming the event keeps the button from showing the tip text it was created with.
        return true;
    }

private:
    ToolBarCtrl& m_owner;
};

ToolBarCtrl::ToolBarCtrl() = default;

ToolBarCtrl::~ToolBarCtrl() {
    delete m_control.data();
}

// Creating again deletes the previous bar and all its buttons. m_owner is kept for the command
// sends made by the buttons.
void ToolBarCtrl::Create(Dialog& owner, int id) {
    delete m_control.data();
    m_owner = &owner;
    m_control = new Control(*this);
    m_control->setParent(owner.clientArea());
    m_control->setObjectName(QString::number(id));
    // The button that shows the buttons a narrow bar cannot hold.
    if (auto* more = m_control->findChild<QToolButton*>(QStringLiteral("qt_toolbar_ext_button"))) {
        // The toolbar's extension button, looked up by Qt's internal object name, gets an
        // accessible name if it exists at this point.
        more->setAccessibleName(QStringLiteral("その他のボタン"));
    }
    // Sizes the bar across the full client-area width before showing it.
    AutoSize();
    m_control->show();
}

QToolBar* ToolBarCtrl::widget() const {
    return m_control.data();
}

void ToolBarCtrl::SetImageList(std::vector<QPixmap> images) {
    m_images = std::move(images);
}

// Does nothing before Create. Image indices refer to the list given to SetImageList, and a bad
// index gives a button without an icon.
void ToolBarCtrl::AddButtons(std::span<const ToolBarEntry> entries) {
    if (!m_control) {
        return;
    }
    for (const ToolBarEntry& entry : entries) {
        if (entry.separator) {
            m_control->addSeparator();
            continue;
        }
        const QIcon icon = entry.image >= 0 && static_cast<std::size_t>(entry.image) < m_images.size()
                               ? QIcon(m_images[static_cast<std::size_t>(entry.image)])
                               : QIcon();
        // The action text is the tooltip text at creation time and also becomes the button's
        // accessible name below.
        QAction* action = m_control->addAction(icon, toolTipText(entry.command));
        action->setData(entry.command);
        const int command = entry.command;
        // The connection's context is m_control, so it goes away with the bar, which the
        // destructor deletes before this object is gone.
        QObject::connect(action, &QAction::triggered, m_control, [this, command] {
            if (m_owner != nullptr) {
                sendCommandFromToolkit(*m_owner, command);
            }
        });
        if (QWidget* button = m_control->widgetForAction(action)) {
            button->setObjectName(QString::number(command));
            button->setAccessibleName(action->text());
            // The bar filters its own buttons' events to supply tooltips on demand.
            button->installEventFilter(m_control);
        }
    }
}

void ToolBarCtrl::AutoSize() {
    if (!m_control) {
        return;
    }
    QWidget* parent = m_control->parentWidget();
    // Without a parent, the bar takes its own preferred width.
    const int width = parent != nullptr ? parent->width() : m_control->sizeHint().width();
    m_control->setGeometry(0, 0, width, m_control->sizeHint().height());
}

// Returns the first non-separator action with this command. Separators are skipped because their
// empty data reads as 0 and would otherwise match command 0.
QAction* ToolBarCtrl::button(int command) const {
    if (!m_control) {
        return nullptr;
    }
    for (QAction* action : m_control->actions()) {
        if (!action->isSeparator() && action->data().toInt() == command) {
            return action;
        }
    }
    return nullptr;
}

QWidget* ToolBarCtrl::buttonWidget(int command) const {
    QAction* action = button(command);
    // button returns null when there is no bar, so m_control is used only when an action was
    // found.
    return action != nullptr ? m_control->widgetForAction(action) : nullptr;
}

void ToolBarCtrl::EnableButton(int command, bool enabled) {
    if (QAction* action = button(command)) {
        action->setEnabled(enabled);
    }
}

bool ToolBarCtrl::IsButtonEnabled(int command) const {
    const QAction* action = button(command);
    return action != nullptr && action->isEnabled();
}

// Asks the virtual OnNeedText to fill the buffer, then ends the buffer at its last byte so
// fromUtf8 never reads past it.
QString ToolBarCtrl::toolTipText(int command) {
    ToolTipText request;
    request.id = command;
    OnNeedText(request);
    request.text[ToolTipText::kBufferSize - 1] = '\0';
    return QString::fromUtf8(request.text);
}

// Gives no text by default; a subclass overrides it to supply tips.
void ToolBarCtrl::OnNeedText(ToolTipText& /*request*/) {}

}  // namespace ui
