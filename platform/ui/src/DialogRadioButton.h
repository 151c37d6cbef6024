// SPDX-License-Identifier: Apache-2.0
#pragma once
// A radio button of a dialog, keyed as the dialog manager keys automatic radio
// buttons. Its group is the QButtonGroup the dialog window forms from the
// template (buttons in template order).
// - Tab: a group with a checked button is a single Tab stop, its checked
//   button; a group with none keeps the Tab stops its template gives.
// - Arrow keys move to the next (Down, Right) or previous (Up, Left) enabled,
//   visible button of the group in template order, wrapping at the ends, and
//   click it, so that it is checked and its dialog notified.

#include <QRadioButton>

class QButtonGroup;

namespace ui {

class DialogRadioButton : public QRadioButton {
public:
    DialogRadioButton(const QString& text, bool templateTabStop, QWidget* parent);

    bool templateTabStop() const { return m_templateTabStop; }

protected:
    void focusInEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool m_templateTabStop;
};

// Gives the Tab stop of group to its checked button, or back to the template's
// Tab stops when no button is checked.
void placeGroupTabStop(const QButtonGroup& group);

}  // namespace ui
