// SPDX-License-Identifier: Apache-2.0
#pragma once
// Start-up of a program's user interface: Japanese texts in the toolkit's own
// dialogs (its qtbase_ja translation, and our own words for the few it
// lacks) and Japanese formatting of numbers, sizes and dates, whatever the
// system's locale; the program's dialog font as the default font, and the
// platform's style with the menu bar's rarely shown extension picture read
// when first drawn (DeferredIconStyle).

#include "ui/DialogTemplate.h"

class QApplication;

namespace ui {

// Installs the style, the Japanese locale as the default locale, the
// translations (owned by app) and the program's dialog font, as its templates
// name it (mapped, see FontMapping.h), as the default font.
// Returns false when the translation file could not be loaded; the program
// then runs with the toolkit's English texts.
bool setUpApplication(QApplication& app, const FontSpec& dialogFontSpec);

}  // namespace ui
