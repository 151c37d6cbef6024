// SPDX-License-Identifier: Apache-2.0
// Waiting for a socket with poll(), up to a fixed point in time.
#pragma once

#include <chrono>

namespace tglink {

using Deadline = std::chrono::steady_clock::time_point;

enum class WaitResult {
    Ready,
    TimedOut,
    Failed
};

// Waits until `socket` reports one of `events` (or an error or hang-up) or the
// deadline passes. Interrupted waits go on with the time left. Failed leaves
// the error number in errno.
WaitResult waitForSocket(int socket, short events, Deadline deadline);

inline Deadline deadlineAfter(std::chrono::milliseconds wait) {
    return std::chrono::steady_clock::now() + wait;
}

}  // namespace tglink
