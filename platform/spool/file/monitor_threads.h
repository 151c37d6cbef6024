// SPDX-License-Identifier: Apache-2.0
// The threads port monitors run on. Starting a thread costs the caller a
// good part of a millisecond on a busy machine, and a reading call waits
// for its document's end on exactly that: so a thread that has delivered
// its document waits a while for the next one before it ends. Each
// document still gets a thread of its own at once (an idle one, else a new
// one), so a document never waits behind another's reply.
#pragma once

#include <functional>

namespace spool {

// Runs `work` on an idle port monitor thread, else on a new one. Returns 0,
// or the errno value of a thread that could not be started (then `work`
// does not run).
int runOnMonitorThread(std::function<void()> work);

}  // namespace spool
