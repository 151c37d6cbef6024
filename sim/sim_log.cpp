// SPDX-License-Identifier: Apache-2.0
#include "sim_log.h"

#include "display_text.h"

#include <cstdio>

namespace tgsim {

// Prefixes the program name, escapes the line through displayText, and writes it with its newline
// in one fwrite to stderr.
void simLog(const std::string& line) {
    const std::string shown = "t410-sim: " + tgtext::displayText(line) + "\n";
    std::fwrite(shown.data(), 1, shown.size(), stderr);
}

}  // namespace tgsim
