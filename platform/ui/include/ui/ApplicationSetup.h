#pragma once
// Start-up of a program's user interface: Japanese texts in the toolkit's own
// dialogs (its qtbase_ja translation) and the program's dialog font as the
// default font.

#include "ui/DialogTemplate.h"

class QApplication;

namespace ui {

// Installs the translation (owned by app) and the program's dialog font, as
// its templates name it (mapped, see FontMapping.h), as the default font.
// Returns false when the translation file could not be loaded; the program
// then runs with the toolkit's English texts.
bool setUpApplication(QApplication& app, const FontSpec& dialogFontSpec);

}  // namespace ui
