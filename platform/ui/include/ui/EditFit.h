// SPDX-License-Identifier: Apache-2.0
#pragma once
// Edits sized for the widest text they take. A dialog's units follow its
// font's letters, but the digits of some fonts are wider than its average
// letter: an edit laid out for the dialog manager's font may then be too
// narrow for its widest value in the installed one.

class QLineEdit;
class QString;

namespace ui {

// The width in pixels the edit draws its text in.
int editTextRoom(const QLineEdit& edit);

// Widens the edit to the left by what it lacks to show widest whole and the
// caret after it; an edit wide enough keeps its place. Its right end, next to
// its up-down arrows or its unit, stays.
void widenEditToShow(QLineEdit& edit, const QString& widest);

}  // namespace ui
