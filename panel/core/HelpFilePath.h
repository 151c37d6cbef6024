// SPDX-License-Identifier: Apache-2.0
// HelpFilePath.h - where the panel's help file is.
#pragma once

#include <string>
#include <string_view>

// The help file `fileName` beside the program first (the build folder, or a
// copy that keeps everything together), else in the help folder of an
// installed copy, found from the program's folder so that the installed tree
// can be moved. When neither holds it, the path beside the program, so that
// a missing help file is treated as before. `programFolder` ends with '/'.
std::string HelpFilePath(const std::string& programFolder, std::string_view fileName);
