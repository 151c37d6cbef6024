// SPDX-License-Identifier: Apache-2.0
// standard_options.h - --help and --version of the installed programs.
//
// The dialog programs take no options of their own: their other words keep
// the meaning the programs give them. They call answerStandardOptions before
// they make their application object, so that both options are answered
// without a display.
#pragma once

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

namespace tgprogram {

// "NAME VERSION\n", the line --version prints.
std::string versionLine(const std::string& program);

// Answers the command line of a program without options of its own: any
// "--help" prints usage to out and gives 0; else any "--version" prints the
// version line to out and gives 0; else an argument that starts with "--"
// is reported on err with the usage and gives EX_USAGE (64). Gives nothing
// when the program should run.
std::optional<int> answerStandardOptions(const std::vector<std::string>& arguments,
                                         const std::string& program, const std::string& usage, std::FILE* out,
                                         std::FILE* err);

}  // namespace tgprogram
