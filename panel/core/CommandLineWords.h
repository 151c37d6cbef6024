// SPDX-License-Identifier: Apache-2.0
// CommandLineWords.h - the command-line words that keep the remote panel from
// opening its window.
//
//   registration  "RegServer" or "UnregServer": any "-" or "/" on the command
//                 line starts a candidate, and the whole rest of the line
//                 after it must be the word, in any letter case ("-regserver"
//                 matches, "/RegServer x" does not)
//   component     "Embedding" or "Automation": an argument that is "-" or "/"
//                 followed by the word, in any letter case
#pragma once

#include <string>
#include <vector>

struct CommandLineWords {
    bool registration = false;
    bool component = false;
};

// arguments: the program's arguments without the program name. The command
// line they stand for is the arguments joined by single blanks.
CommandLineWords ParseCommandLineWords(const std::vector<std::string>& arguments);
