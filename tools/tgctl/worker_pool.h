// SPDX-License-Identifier: Apache-2.0
// A bounded pool of worker processes. The link library's calls must not
// overlap within one process, so parallel work on several printers needs
// processes of their own: each worker is forked once, sets itself up, and
// then takes job numbers one at a time through a pipe and answers each with
// one line of text through another, until the parent closes its job pipe.
#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>

namespace tgctl {

// The work of one job in a worker: its result as one line ending in LF.
using Job = std::function<std::string(std::size_t index)>;
// Called in each new worker, once, to set it up (bind the library).
using WorkerSetup = std::function<Job()>;
// Called in the parent as each job ends, with its line (without the LF), or
// with nothing when the worker died or did not answer within jobWait.
using JobDone = std::function<void(std::size_t index, const std::optional<std::string>& line)>;

// Runs jobs 0 .. count-1 in at most workers processes; returns when every
// job has ended and every worker has been waited for.
void runInWorkers(std::size_t count, unsigned workers, const WorkerSetup& setup, const JobDone& done,
                  std::chrono::seconds jobWait);

}  // namespace tgctl
