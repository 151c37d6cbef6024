// SPDX-License-Identifier: Apache-2.0
#include "socket_wait.h"

#include <poll.h>

#include <cerrno>

namespace tglink {

WaitResult waitForSocket(int socket, short events, Deadline deadline) {
    for (;;) {
        // Rounding up turns 0.4 ms left into a 1 ms poll rather than a zero one.
        const auto left =
            std::chrono::ceil<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        pollfd entry{socket, events, 0};
        // A passed deadline still polls once, without waiting.
        const int ready = poll(&entry, 1, left.count() > 0 ? static_cast<int>(left.count()) : 0);
        if (ready > 0)
            return WaitResult::Ready;
        if (ready == 0)
            return WaitResult::TimedOut;
        // EINTR loops to poll again with the time left.
        if (errno != EINTR)
            return WaitResult::Failed;
    }
}

}  // namespace tglink
