// The simulator's log: one line per event on stderr.
#pragma once

#include <string>

namespace tgsim {

void simLog(const std::string& line);

}  // namespace tgsim
