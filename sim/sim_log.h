// SPDX-License-Identifier: Apache-2.0
// The simulator's log: one line per event on stderr. Lines often quote what
// came from files, clients or the command line, so they are shown escaped
// (control and bidirectional characters, invalid UTF-8, NULs).
#pragma once

#include <string>

namespace tgsim {

void simLog(const std::string& line);

}  // namespace tgsim
