// SPDX-License-Identifier: Apache-2.0
// Text that came from files, names or other programs, made safe to show on
// a terminal or write to a log: nothing in it can break a line, steer the
// terminal or reorder what is shown around it.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace tgtext {

// Valid UTF-8 is kept, except: C0 controls and DEL become \xNN, C1 controls
// (U+0080 to U+009F), the line and paragraph separators (U+2028, U+2029)
// and the bidirectional controls (U+061C, U+200E, U+200F, U+202A to U+202E,
// U+2066 to U+2069) become \uNNNN, and a
// backslash becomes \\. Bytes that are not valid UTF-8 (a lone 0x9B, a cut
// or overlong sequence, a surrogate) become \xNN one by one.
std::string displayText(std::string_view text);

// At most `limit` bytes of `text`, cut before a UTF-8 character that would
// not fit, followed by "..." when something was cut: for quoting a bad value
// in a message without copying all of it. The result is not escaped.
std::string shortPrefix(std::string_view text, std::size_t limit);

}  // namespace tgtext
