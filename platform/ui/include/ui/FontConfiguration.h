// SPDX-License-Identifier: Apache-2.0
#pragma once
// The system's font configuration, loaded before the toolkit asks for it.

namespace ui {

// Loads the font configuration the toolkit would load at its first text
// (fonts.conf with everything it includes: conf.d, the user's own files, and
// FONTCONFIG_FILE / FONTCONFIG_PATH when set) and makes it the current one.
// Left out is only the font library's extra reading of every template in its
// conf.avail folder, used or not, which serves nothing but listing them
// (fc-conflist) and costs a dialog program about 1.5 ms at each start.
// Call it before the QApplication is made. When the configuration cannot be
// read, or names no cache folder, nothing is set, and the toolkit's own
// initialisation later takes its fallbacks and gives its warnings as before.
void loadFontConfiguration();

}  // namespace ui
