// SPDX-License-Identifier: Apache-2.0
// The documents whose printer reply the port monitor publishes, and the
// layout of the published value.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace spool {

// "Tgq4mon_DllGetStatus" and "Tgq4mon_DllGetParam": a read command whose
// reply the caller fetches afterwards.
bool isReadingDocument(std::string_view documentName);

// "GetDevRes," + printer name + ",": the value a reply is published under.
std::string replyValueName(std::string_view printerName);

// The published value in the layout of spool/reply_layout.h, with the
// presence word 1 (little-endian).
std::vector<std::uint8_t> replyValue(const std::vector<std::uint8_t>& reply);

}  // namespace spool
