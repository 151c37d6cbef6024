// SPDX-License-Identifier: Apache-2.0
// A TCP listener on 127.0.0.1 at a port the system chooses, for tests that
// play the printer's side of a connection.
#pragma once

#include "file_descriptor.h"

#include <cstdint>

namespace tgtest {

struct LoopbackListener {
    spool::FileDescriptor socket;
    std::uint16_t port = 0;
};

// Listens with the given backlog; throws std::runtime_error when it cannot.
LoopbackListener listenOnLoopback(int backlog);

}  // namespace tgtest
