// SPDX-License-Identifier: Apache-2.0
// How a printer's reply travels from the port monitor to the link library:
// after a reading document the port monitor publishes the reply as the
// printer data value "GetDevRes," + printer name + ",", and the library
// reads that value into an answer buffer of this layout:
//
//   offset 0  4 bytes  not used (zero)
//   offset 4  4 bytes  presence word: non-zero once the reply is there
//   offset 8  n bytes  the printer's answer from its first byte on
#pragma once

#include <cstddef>
#include <string_view>

namespace spool::reply {

inline constexpr std::string_view kValueNamePrefix = "GetDevRes,";
inline constexpr char kValueNameEnd = ',';

inline constexpr std::size_t kPresenceWordOffset = 4;
inline constexpr std::size_t kAnswerOffset = 8;

// The answer buffer a reader needs for an answer of `answerLength` bytes.
constexpr std::size_t bufferSize(std::size_t answerLength) {
    return kAnswerOffset + answerLength;
}

// The reader formats the value name into a buffer of 256 bytes, so the
// longest printer name it can ask for leaves room for the prefix, the
// closing comma and the terminating NUL: 244 characters.
inline constexpr std::size_t kValueNameBufferSize = 256;
inline constexpr std::size_t kLongestPrinterName = kValueNameBufferSize - kValueNamePrefix.size() - 2;

}  // namespace spool::reply
