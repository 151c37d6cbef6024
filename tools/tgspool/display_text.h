// Names shown on a terminal: control bytes become \xNN and a backslash
// becomes \\, so a hostile name can neither break a line nor steer the
// terminal.
#pragma once

#include <string>
#include <string_view>

namespace tgspool {

std::string displayText(std::string_view text);

}  // namespace tgspool
