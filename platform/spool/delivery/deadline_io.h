// SPDX-License-Identifier: Apache-2.0
// Reading and writing a non-blocking descriptor with a deadline, so that a
// printer that stops answering can hold the port monitor only so long.
// Calls return 0 or an errno value (ETIMEDOUT when the deadline passed).
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace spool {

using Deadline = std::chrono::steady_clock::time_point;

// Waits until `fd` is ready for `events` (POLLIN, POLLOUT).
int waitUntilReady(int fd, short events, Deadline deadline);

// Writes all bytes; on a socket without raising SIGPIPE. With a `stallWait`,
// the deadline moves on to at least that long after each write the other
// side took, so only a peer that stops taking data runs out of time.
int writeAllBefore(int fd, const std::uint8_t* data, std::size_t size, Deadline deadline,
                   std::chrono::milliseconds stallWait = {});

// Appends what arrives to `received` until the peer closes, `capacity` bytes
// are held, or the deadline passes (which is no error here).
int readUntilClosed(int fd, Deadline deadline, std::size_t capacity, std::vector<std::uint8_t>& received);

}  // namespace spool
