// SPDX-License-Identifier: Apache-2.0
#include "deadline_io.h"

#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace spool {

int waitUntilReady(int fd, short events, Deadline deadline) {
    for (;;) {
        // Rounding up makes 0.3 ms left a 1 ms poll instead of a zero-timeout busy loop.
        const auto left =
            std::chrono::ceil<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        // Once the deadline has passed, ETIMEDOUT is returned without polling.
        if (left.count() <= 0)
            return ETIMEDOUT;
        pollfd entry{fd, events, 0};
        const int ready = ::poll(&entry, 1, static_cast<int>(left.count()));
        if (ready > 0)
            return 0;  // errors and hang-ups show in the read or write that follows
        // After EINTR the loop recomputes the time left, so the deadline holds.
        if (ready < 0 && errno != EINTR)
            return errno;
    }
}

int writeAllBefore(int fd, const std::uint8_t* data, std::size_t size, Deadline deadline,
                   std::chrono::milliseconds stallWait) {
    std::size_t done = 0;
    while (done < size) {
        // MSG_NOSIGNAL keeps a closed socket peer from raising SIGPIPE; a device or file gives
        // ENOTSOCK, and the same bytes go through write instead.
        ssize_t count = ::send(fd, data + done, size - done, MSG_NOSIGNAL);
        if (count < 0 && errno == ENOTSOCK)
            count = ::write(fd, data + done, size - done);
        if (count >= 0) {
            done += static_cast<std::size_t>(count);
            // The deadline only moves later. With a 10 s deadline and a 30 s stallWait, each
            // accepted write pushes it to at least 30 s after that write.
            if (count > 0 && stallWait.count() > 0)
                deadline = std::max(deadline, std::chrono::steady_clock::now() + stallWait);
            continue;
        }
        if (errno == EINTR)
            continue;
        if (errno != EAGAIN && errno != EWOULDBLOCK)
            return errno;
        // Waiting happens only when the descriptor would block; every other error ends the write.
        if (int result = waitUntilReady(fd, POLLOUT, deadline))
            return result;
    }
    return 0;
}

int readUntilClosed(int fd, Deadline deadline, std::size_t capacity, std::vector<std::uint8_t>& received) {
    std::uint8_t buffer[4096];
    while (received.size() < capacity) {
        // Reads are sized so received never grows past capacity.
        const std::size_t wanted = std::min(sizeof buffer, capacity - received.size());
        const ssize_t count = ::read(fd, buffer, wanted);
        if (count == 0)
            return 0;
        if (count > 0) {
            received.insert(received.end(), buffer, buffer + count);
            continue;
        }
        if (errno == EINTR)
            continue;
        if (errno != EAGAIN && errno != EWOULDBLOCK)
            return errno;
        const int result = waitUntilReady(fd, POLLIN, deadline);
        // A timeout keeps what has arrived and counts as success.
        if (result == ETIMEDOUT)
            return 0;
        if (result)
            return result;
    }
    // Reaching capacity also returns 0, and anything still pending is left unread.
    return 0;
}

}  // namespace spool
