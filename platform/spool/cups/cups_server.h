// SPDX-License-Identifier: Apache-2.0
// The CUPS server's side of the spooler calls, over IPP to the server that
// libcups picks (CUPS_SERVER, ~/.cups/client.conf ServerName, else the local
// one). Calls return 0 or an errno value: ENOENT for an unknown queue or
// job, EACCES when refused, ECONNREFUSED when no server answers, EIO
// otherwise.
#pragma once

#include "cups_queue.h"

#include <cstdint>
#include <string>
#include <vector>

namespace spool {

int listQueues(std::vector<CupsQueue>& queues);

// A raw job titled `title` with `document`, in one Print-Job request.
int printJob(const std::string& queue, const std::string& title, const std::vector<std::uint8_t>& document,
             std::uint32_t& jobId);

struct JobStatus {
    // Completed, cancelled or aborted; a job that CUPS no longer knows has
    // ended too.
    bool ended = false;
    // The IPP job-state: 3 pending to 9 completed (7 cancelled, 8 aborted);
    // 0 when unknown.
    int state = 0;
    // job-printer-state-message, as far as the server shows it to this user.
    std::string message;
};
int jobStatus(std::uint32_t jobId, JobStatus& status);

// A job that has already ended counts as cancelled.
int cancelJob(const std::string& queue, std::uint32_t jobId);

}  // namespace spool
