#pragma once
// Start-up of a program's user interface: Japanese texts in the toolkit's own
// dialogs (its qtbase_ja translation) and the dialog font as the default font.

class QApplication;

namespace ui {

// Installs the translation (owned by app) and the default font "ＭＳ Ｐゴシック"
// 9 pt (mapped, see FontMapping.h). Returns false when the translation file
// could not be loaded; the program then runs with the toolkit's English texts.
bool setUpApplication(QApplication& app);

}  // namespace ui
