// SPDX-License-Identifier: Apache-2.0
// The printer's reply to a reading document, carried back to the client in
// the job's own status: the tg410 backend ends its status output with
//   INFO: tg410-reply <reply in base64>
//   WARNING:
// and cupsd keeps that INFO text as the job's job-printer-state-message
// (the empty WARNING line raises the job's status level, so that cupsd's
// own later INFO texts do not replace it). The client reads it with
// Get-Job-Attributes. The reply lives only in the job's record on the
// server, readable by the job's owner where the server's policy makes
// job-printer-state-message private (see the README).
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace spool {

// The longest reply carried; cupsd keeps status texts of up to 1023 bytes,
// and the tag with 750 bytes in base64 takes 1012. Printer replies are far
// shorter (the parameter answer is 228 bytes); a longer one is cut.
inline constexpr std::size_t kMaxCarriedReply = 750;

// The backend's status lines for `reply` (cut to kMaxCarriedReply), each
// ending in a newline.
std::string replyStatusLines(const std::vector<std::uint8_t>& reply);

// The reply in a job-printer-state-message; nullopt when the text is no
// reply (another status text, a damaged or empty payload).
std::optional<std::vector<std::uint8_t>> replyOfStatusMessage(std::string_view message);

}  // namespace spool
