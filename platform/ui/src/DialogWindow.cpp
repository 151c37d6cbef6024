// SPDX-License-Identifier: Apache-2.0
#include "DialogWindow.h"

#include "AccessibleControls.h"
#include "ControlFactory.h"
#include "DialogRadioButton.h"
#include "ui/ControlNames.h"
#include "ui/Dialog.h"
#include "ui/FontMapping.h"
#include "ui/IpAddressControl.h"
#include "ui/RadioGroup.h"
#include "ui/UpDownControl.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeWidget>

namespace ui {

DialogWindow::DialogWindow(Dialog& dialog, const DialogTemplate& dialogTemplate, QWidget* parent, bool child)
    : QDialog(parent, child ? Qt::Widget : Qt::Dialog),
      m_dialog(dialog),
      m_child(child),
      m_client(child ? static_cast<QWidget*>(this) : new QWidget(this)) {
    const QFont font = dialogFont(dialogTemplate.font);
    setFont(font);
    // The base units come from the dialog's own font, so every control's rectangle scales with
    // that font.
    m_baseUnits = baseUnitsOf(font);
    const DialogRect& rect = dialogTemplate.rect;
    const PixelRect size = toPixels(rect.x, rect.y, rect.cx, rect.cy, m_baseUnits);
    if (child) {
        // A dialog is a window of its own unless told otherwise; a child
        // dialog lies inside its parent.
        setWindowFlags(Qt::Widget);
        // A child is placed at the template position inside its parent; a top-level window takes
        // only the size.
        setGeometry(size.x, size.y, size.width, size.height);
    } else {
        // CustomizeWindowHint makes the frame show only the listed buttons. There is never a
        // maximize button, and a minimize button appears only with MinimizeBox.
        Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
        if (hasStyle(dialogTemplate.style, DialogStyle::MinimizeBox)) {
            flags |= Qt::WindowMinimizeButtonHint;
        }
        setWindowFlags(flags);
        setWindowTitle(QString::fromUtf8(dialogTemplate.caption.data(),
                                         static_cast<qsizetype>(dialogTemplate.caption.size())));
        // A fixed size keeps the window from being resized, since the controls are laid out in
        // absolute pixels.
        setFixedSize(size.width, size.height);
        m_client->setGeometry(0, 0, size.width, size.height);
        // Keys meant for this window pass the dialog's PreTranslateMessage
        // before any control sees them.
        qApp->installEventFilter(this);
    }
    // m_controls[i] is the control of template entry i. Every later step here, and Dialog's
    // lookups by id and index, rely on that pairing.
    m_controls.reserve(dialogTemplate.controls.size());
    for (const ControlTemplate& control : dialogTemplate.controls) {
        QWidget* widget = createControl(control, m_baseUnits, m_client);
        if (control.kind == ControlKind::GroupBox) {
            // Lowering puts the group box beneath the controls drawn inside its frame, so it never
            // covers them.
            widget->lower();
        }
        m_controls.push_back(widget);
    }
    // The radio groups are formed before the tab order is chained. Notifications are connected
    // last, so nothing these setup steps change reaches the dialog.
    groupRadioButtons(dialogTemplate);
    attachBuddies(dialogTemplate);
    nameControls(dialogTemplate);
    chainTabOrder(dialogTemplate);
    for (std::size_t i = 0; i < m_controls.size(); ++i) {
        connectNotifications(m_controls[i], dialogTemplate.controls[i].id);
    }
}

DialogWindow::~DialogWindow() {
    // Controls being torn down must not notify a dialog that is going away.
    for (QWidget* control : m_controls) {
        // Each connection from a control to this window is cut before QObject destroys the
        // children, so no notification reaches a dialog that is going away.
        disconnect(control, nullptr, this, nullptr);
    }
}

void DialogWindow::setMenuBar(QMenuBar* menuBar) {
    if (m_menuBar != menuBar) {
        // The old menu bar is deleted unless it is the one being set again. The QPointer is null
        // if its owner already deleted it.
        delete m_menuBar.data();
    }
    m_menuBar = menuBar;
    const int menuHeight = menuBar != nullptr ? menuBar->sizeHint().height() : 0;
    if (menuBar != nullptr) {
        menuBar->setParent(this);
        menuBar->setGeometry(0, 0, m_client->width(), menuHeight);
        menuBar->show();
    }
    // Passing null moves the client area back to the top and shrinks the window to it.
    m_client->move(0, menuHeight);
    setFixedSize(m_client->width(), m_client->height() + menuHeight);
}

void DialogWindow::closeEvent(QCloseEvent* event) {
    // The close box runs through OnSysCommand, which by default reaches OnCancel and EndDialog.
    m_dialog.dispatchSysCommand(SC_CLOSE);
    // The window closes only when the command ended the dialog.
    if (m_dialog.m_ended) {
        event->accept();
    } else {
        event->ignore();
    }
}

bool DialogWindow::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    // The filter is installed application-wide, so it sees every object's events. Only key presses
    // and shortcut overrides are passed on; shortcut overrides are included so that
    // PreTranslateMessage sees keys before a shortcut fires on them.
    if (type != QEvent::KeyPress && type != QEvent::ShortcutOverride) {
        return false;
    }
    auto* widget = qobject_cast<QWidget*>(watched);
    // Keys for widgets of other windows pass untouched. Returning true from PreTranslateMessage
    // eats the key.
    if (widget == nullptr || widget->window() != this) {
        return false;
    }
    return m_dialog.dispatchPreTranslate(event);
}

void DialogWindow::reject() {
    // The toolkit's own cancel path is made the IDCANCEL command, so the dialog decides whether to
    // close instead of QDialog closing by itself.
    m_dialog.dispatchNotification(IDCANCEL, Notification::Clicked);
}

void DialogWindow::setVisible(bool visible) {
    std::vector<QPushButton*> held;
    if (visible && !m_child) {
        for (QWidget* control : m_controls) {
            auto* button = qobject_cast<QPushButton*>(control);
            // Only auto-default buttons that are not already the default are held back; the
            // template's default button is left as it is.
            if (button != nullptr && button->autoDefault() && !button->isDefault()) {
                button->setAutoDefault(false);
                held.push_back(button);
            }
        }
    }
    // The held buttons lose auto-default only while the toolkit shows the window and picks a
    // default.
    QDialog::setVisible(visible);
    // A push button that gets the focus still becomes the default one while
    // it has it.
    for (QPushButton* button : held) {
        button->setAutoDefault(true);
    }
}

void DialogWindow::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    // Alt+F4 is the close box's key. A window manager usually takes it first;
    // where none does, the window closes by it all the same.
    if (!m_child && key == Qt::Key_F4 && event->modifiers() == Qt::AltModifier) {
        m_dialog.dispatchSysCommand(SC_CLOSE);
        return;
    }
    const bool enter =
        (key == Qt::Key_Return || key == Qt::Key_Enter) && event->modifiers() == Qt::NoModifier;
    const bool escape = key == Qt::Key_Escape && event->modifiers() == Qt::NoModifier;
    if (!enter && !escape) {
        QWidget::keyPressEvent(event);
        return;
    }
    if (m_child) {
        // Ignoring the key passes it on to the enclosing window.
        event->ignore();  // the parent dialog handles its keys
        return;
    }
    if (escape) {
        m_dialog.dispatchNotification(IDCANCEL, Notification::Clicked);
    } else {
        m_dialog.activateDefault();
    }
}

void DialogWindow::connectNotifications(QWidget* control, int id) {
    auto notify = [this, id](Notification notification) {
        // id is captured by value, so each connection reports the id of its own control.
        m_dialog.dispatchNotification(id, notification);
    };
    // The casts are tried in order and the first match wins. Push, check and radio buttons all
    // report clicks, a tree reports two signals, and kinds not listed send no notifications.
    if (auto* button = qobject_cast<QAbstractButton*>(control)) {
        connect(button, &QAbstractButton::clicked, this, [notify] { notify(Notification::Clicked); });
    } else if (auto* edit = qobject_cast<QLineEdit*>(control)) {
        connect(edit, &QLineEdit::textChanged, this, [notify] { notify(Notification::TextChanged); });
    } else if (auto* text = qobject_cast<QPlainTextEdit*>(control)) {
        connect(text, &QPlainTextEdit::textChanged, this, [notify] { notify(Notification::TextChanged); });
    } else if (auto* address = qobject_cast<IpAddressControl*>(control)) {
        connect(address, &IpAddressControl::addressChanged, this,
                [notify] { notify(Notification::TextChanged); });
    } else if (auto* combo = qobject_cast<QComboBox*>(control)) {
        connect(combo, &QComboBox::activated, this, [notify] { notify(Notification::SelectionChanged); });
    } else if (auto* list = qobject_cast<QTreeWidget*>(control)) {
        connect(list, &QTreeWidget::itemDoubleClicked, this,
                [notify] { notify(Notification::DoubleClicked); });
        connect(list, &QTreeWidget::itemSelectionChanged, this,
                [notify] { notify(Notification::SelectionChanged); });
    } else if (auto* tabs = qobject_cast<QTabWidget*>(control)) {
        connect(tabs, &QTabWidget::currentChanged, this,
                [notify] { notify(Notification::SelectionChanged); });
    } else if (auto* upDown = qobject_cast<UpDownControl*>(control)) {
        connect(upDown, &UpDownControl::positionChanged, this, [notify] { notify(Notification::Scrolled); });
    }
}

void DialogWindow::groupRadioButtons(const DialogTemplate& dialogTemplate) {
    // radioGroupsOf gives the template indexes of each group. Those entries are assumed to be
    // buttons, since they are cast without checking.
    for (const auto& members : radioGroupsOf(dialogTemplate)) {
        auto* group = new QButtonGroup(this);
        group->setExclusive(true);
        for (const std::size_t index : members) {
            group->addButton(static_cast<QAbstractButton*>(m_controls[index]));
        }
        placeGroupTabStop(*group);
        // Toggling fires for the button turned off and for the one turned on, so the Tab stop
        // follows the checked button, even when code checks it.
        connect(group, &QButtonGroup::buttonToggled, this, [group] { placeGroupTabStop(*group); });
    }
}

void DialogWindow::attachBuddies(const DialogTemplate& dialogTemplate) {
    const auto& controls = dialogTemplate.controls;
    for (std::size_t i = 0; i < controls.size(); ++i) {
        if (auto* upDown = qobject_cast<UpDownControl*>(m_controls[i])) {
            const Style style = controls[i].style;
            // An up-down control takes the control just before it as its buddy only with
            // AutoBuddy, and only when that control is a line edit.
            auto* buddy = i > 0 && hasStyle(style, Style::AutoBuddy)
                              ? qobject_cast<QLineEdit*>(m_controls[i - 1])
                              : nullptr;
            upDown->setWritesBuddyInteger(hasStyle(style, Style::SetBuddyInt));
            upDown->setArrowKeys(hasStyle(style, Style::ArrowKeys));
            if (buddy != nullptr) {
                upDown->SetBuddy(buddy, hasStyle(style, Style::AlignToBuddy));
            }
        } else if (auto* label = qobject_cast<QLabel*>(m_controls[i]);
                   label != nullptr && label->text().contains('&')) {
            // A mnemonic in a label moves the focus to the next control that can take it.
            for (std::size_t next = i + 1; next < controls.size(); ++next) {
                // Controls with ClickFocus, such as radio buttons that are not the Tab stop, still
                // count as able to take the focus.
                if (m_controls[next]->focusPolicy() != Qt::NoFocus) {
                    label->setBuddy(m_controls[next]);
                    break;
                }
            }
        }
    }
}

void DialogWindow::nameControls(const DialogTemplate& dialogTemplate) {
    // installAccessibleControls runs before any names are set.
    installAccessibleControls();
    const auto& controls = dialogTemplate.controls;
    for (std::size_t i = 0; i < controls.size(); ++i) {
        QWidget* control = m_controls[i];
        if (const auto label = namingLabelOf(dialogTemplate, i)) {
            const QString name = withoutMnemonicMarks(controls[*label].text);
            if (auto* address = qobject_cast<IpAddressControl*>(control)) {
                // An IP address control takes the name for each of its parts and not only for
                // itself.
                address->setAccessibleNames(name);
            } else {
                control->setAccessibleName(name);
            }
        }
        if (const auto frame = framingGroupOf(dialogTemplate, i)) {
            control->setAccessibleDescription(withoutMnemonicMarks(controls[*frame].text));
        }
    }
}

void DialogWindow::chainTabOrder(const DialogTemplate& dialogTemplate) {
    // Radio buttons all take their template places: the Tab stop of a group
    // moves to whichever button is checked (see DialogRadioButton).
    QWidget* previous = nullptr;
    for (std::size_t i = 0; i < m_controls.size(); ++i) {
        const ControlTemplate& control = dialogTemplate.controls[i];
        // Radio buttons are chained even without TabStop; their focus policy, not their place in
        // the chain, decides whether Tab stops on them.
        if (!hasStyle(control.style, Style::TabStop) && control.kind != ControlKind::RadioButton) {
            continue;
        }
        if (previous != nullptr) {
            // Controls are linked pairwise in template order, from the first chained control to
            // the last.
            setTabOrder(previous, m_controls[i]);
        }
        previous = m_controls[i];
    }
}

}  // namespace ui
