// SPDX-License-Identifier: Apache-2.0
// The printer's replies that the tg410 CUPS backend leaves for the client
// that sent the job: one file per job, "job-<id>", in the reply folder
// (TG410_REPLY_DIR, else /run/tg410; the backend must see the same value as
// the clients, e.g. through "SetEnv" in cupsd.conf). The folder is
// root-owned with mode 1733 (anyone may create and remove their own files,
// nobody may list it); a reply file belongs to the job's user with mode 0600,
// is written under a temporary name and renamed into place, removed by the
// client that reads it, and pruned by the backend once it is old. Calls
// return 0 or an errno value.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace spool {

// Replies older than this are no one's any more.
inline constexpr std::chrono::minutes kReplyLifetime{5};
// The largest reply kept; printer replies are far shorter.
inline constexpr std::size_t kMaxReplyFileSize = 4096;

std::filesystem::path replyFolder();
std::string replyFileName(std::uint32_t jobId);

// Client: reads and removes the reply to `jobId`. ENOENT when there is none,
// or only a file that is not a regular file of this user (left in place).
int takeReply(std::uint32_t jobId, std::vector<std::uint8_t>& reply);

// Backend (as root): creates the folder when missing, writes the reply for
// the user `owner`, and removes replies older than kReplyLifetime.
int leaveReply(std::uint32_t jobId, const std::vector<std::uint8_t>& reply, uid_t owner, gid_t group);

}  // namespace spool
