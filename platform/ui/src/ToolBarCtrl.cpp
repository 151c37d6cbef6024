#include "ui/ToolBarCtrl.h"

#include "ui/Dialog.h"

#include <QAction>
#include <QHelpEvent>
#include <QToolButton>
#include <QToolTip>

namespace ui {

ToolBarCtrl::ToolBarCtrl() {
    setMovable(false);
    setFloatable(false);
    setIconSize(QSize(16, 16));
    setToolButtonStyle(Qt::ToolButtonIconOnly);
}

ToolBarCtrl::~ToolBarCtrl() = default;

void ToolBarCtrl::Create(Dialog& owner, int id) {
    m_owner = &owner;
    setParent(owner.clientArea());
    setObjectName(QString::number(id));
    AutoSize();
    show();
}

void ToolBarCtrl::SetImageList(std::vector<QPixmap> images) {
    m_images = std::move(images);
}

void ToolBarCtrl::AddButtons(std::span<const ToolBarEntry> entries) {
    for (const ToolBarEntry& entry : entries) {
        if (entry.separator) {
            addSeparator();
            continue;
        }
        const QIcon icon = entry.image >= 0 && static_cast<std::size_t>(entry.image) < m_images.size()
                               ? QIcon(m_images[static_cast<std::size_t>(entry.image)])
                               : QIcon();
        QAction* action = addAction(icon, toolTipText(entry.command));
        action->setData(entry.command);
        const int command = entry.command;
        connect(action, &QAction::triggered, this, [this, command] {
            if (m_owner != nullptr) {
                sendCommandFromToolkit(*m_owner, command);
            }
        });
        if (QWidget* widget = widgetForAction(action)) {
            widget->setObjectName(QString::number(command));
            widget->setAccessibleName(action->text());
            widget->installEventFilter(this);
        }
    }
}

void ToolBarCtrl::AutoSize() {
    const int width = parentWidget() != nullptr ? parentWidget()->width() : sizeHint().width();
    setGeometry(0, 0, width, sizeHint().height());
}

QAction* ToolBarCtrl::button(int command) const {
    for (QAction* action : actions()) {
        if (!action->isSeparator() && action->data().toInt() == command) {
            return action;
        }
    }
    return nullptr;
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

QString ToolBarCtrl::toolTipText(int command) {
    ToolTipText request;
    request.id = command;
    OnNeedText(request);
    request.text[ToolTipText::kBufferSize - 1] = '\0';
    return QString::fromUtf8(request.text);
}

void ToolBarCtrl::OnNeedText(ToolTipText& /*request*/) {}

bool ToolBarCtrl::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::ToolTip) {
        return QToolBar::eventFilter(watched, event);
    }
    auto* tool = qobject_cast<QToolButton*>(watched);
    if (tool == nullptr || tool->defaultAction() == nullptr) {
        return false;
    }
    const QString text = toolTipText(tool->defaultAction()->data().toInt());
    if (text.isEmpty()) {
        QToolTip::hideText();
    } else {
        QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), text, tool);
    }
    return true;
}

}  // namespace ui
