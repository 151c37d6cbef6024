// SPDX-License-Identifier: Apache-2.0
#include "DialogRadioButton.h"

#include <QButtonGroup>
#include <QKeyEvent>

#include <algorithm>

namespace ui {
namespace {

bool tabStopOf(const QAbstractButton& button) {
    // A button that is not a DialogRadioButton counts as a template Tab stop.
    const auto* radio = dynamic_cast<const DialogRadioButton*>(&button);
    return radio == nullptr || radio->templateTabStop();
}

// +1 for the keys that move on, -1 for those that move back, 0 for others.
int arrowDirection(const QKeyEvent& event) {
    // The keypad modifier is ignored so that the keypad arrows work too; Shift, Ctrl and other
    // modifiers leave the key to the toolkit.
    if ((event.modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) {
        return 0;
    }
    switch (event.key()) {
        case Qt::Key_Down:
        case Qt::Key_Right:
            return 1;
        case Qt::Key_Up:
        case Qt::Key_Left:
            return -1;
        default:
            return 0;
    }
}

}  // namespace

DialogRadioButton::DialogRadioButton(const QString& text, bool templateTabStop, QWidget* parent)
    : QRadioButton(text, parent), m_templateTabStop(templateTabStop) {}

void DialogRadioButton::focusInEvent(QFocusEvent* event) {
    // The toolkit hands the Tab stop to whichever button takes the focus; the
    // checked button keeps it here.
    QRadioButton::focusInEvent(event);
    if (group() != nullptr) {
        // The Tab stop is put back on the checked button as soon as the focus arrives, before the
        // toolkit's choice can matter.
        placeGroupTabStop(*group());
    }
}

void DialogRadioButton::keyPressEvent(QKeyEvent* event) {
    const int direction = arrowDirection(*event);
    // Keys other than the arrows, and buttons outside a group, keep the toolkit's handling.
    if (direction == 0 || group() == nullptr) {
        QRadioButton::keyPressEvent(event);
        return;
    }
    const QList<QAbstractButton*> buttons = group()->buttons();
    const auto count = static_cast<int>(buttons.size());
    const auto self = static_cast<int>(buttons.indexOf(this));
    // Steps run from 1 to count - 1, so this button itself is never visited. When no other button
    // is enabled and visible, the focus stays here.
    for (int step = 1; step < count; ++step) {
        // C++ % keeps the sign of a negative operand, so count is added back before the second %.
        // For example, with count 3, self 0 and direction -1: ((0 - 1) % 3 + 3) % 3 = 2, the last
        // button.
        QAbstractButton* next = buttons[((self + direction * step) % count + count) % count];
        if (next->isEnabled() && next->isVisibleTo(window())) {
            next->setFocus(direction > 0 ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            if (!next->isChecked()) {
                // click checks the button and emits clicked, which notifies the dialog. An already
                // checked button is not clicked again, so no duplicate notification is sent.
                next->click();
            }
            break;
        }
    }
    // The arrow key is taken even when no button could be reached, so it never reaches the parent.
    event->accept();
}

void placeGroupTabStop(const QButtonGroup& group) {
    const QList<QAbstractButton*> buttons = group.buttons();
    // An exclusive group has at most one checked button; otherwise the first checked one in group
    // order takes the Tab stop.
    const auto checked =
        std::find_if(buttons.begin(), buttons.end(), [](const QAbstractButton* b) { return b->isChecked(); });
    for (QAbstractButton* button : buttons) {
        const bool stop = checked != buttons.end() ? button == *checked : tabStopOf(*button);
        // ClickFocus keeps a button focusable by mouse and arrows but takes it out of the Tab
        // chain.
        button->setFocusPolicy(stop ? Qt::StrongFocus : Qt::ClickFocus);
    }
}

}  // namespace ui
