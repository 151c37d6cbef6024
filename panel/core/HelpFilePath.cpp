// SPDX-License-Identifier: Apache-2.0
#include "HelpFilePath.h"

#include <filesystem>
#include <system_error>

// The build says where an installed copy keeps the help file, relative to
// the folder of its programs (e.g. "../share/tgpanel").
#ifndef TG_HELP_FOLDER_FROM_PROGRAMS
#error "TG_HELP_FOLDER_FROM_PROGRAMS must be defined by the build"
#endif

std::string HelpFilePath(const std::string& programFolder, std::string_view fileName) {
    const std::string besideProgram = programFolder + std::string(fileName);
    std::error_code error;
    if (std::filesystem::exists(besideProgram, error))
        return besideProgram;
    const std::string installed = programFolder + TG_HELP_FOLDER_FROM_PROGRAMS "/" + std::string(fileName);
    return std::filesystem::exists(installed, error) ? installed : besideProgram;
}
