// SPDX-License-Identifier: Apache-2.0
// The CUPS server's side of the spooler calls, over IPP to the server that
// libcups picks (CUPS_SERVER, ~/.cups/client.conf, else the local one).
// Calls return 0 or an errno value: ENOENT for an unknown queue or job,
// EACCES when refused, ECONNREFUSED when no server answers, EIO otherwise.
#pragma once

#include "cups_queue.h"

#include <cstdint>
#include <string>
#include <vector>

namespace spool {

int listQueues(std::vector<CupsQueue>& queues);

// A raw job titled `title`, its one document still to come.
int createJob(const std::string& queue, const std::string& title, std::uint32_t& jobId);
int sendDocument(const std::string& queue, std::uint32_t jobId, const std::string& title,
                 const std::vector<std::uint8_t>& document);
// Whether the job has ended (completed, cancelled or aborted); a job that
// CUPS no longer knows has ended too.
int jobEnded(std::uint32_t jobId, bool& ended);
// A job that has already ended counts as cancelled.
int cancelJob(const std::string& queue, std::uint32_t jobId);

}  // namespace spool
