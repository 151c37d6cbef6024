// SPDX-License-Identifier: Apache-2.0
// Listening sockets of the simulator: TCP like a network printer, and a Unix
// socket as the device endpoint behind a spooler port. Both are
// non-blocking and close-on-exec; failures throw std::system_error.
#pragma once

#include <cstdint>
#include <string>

namespace tgsim {

// Listens on address:port (port 0: any free port); returns the socket and
// stores the port actually bound.
int openTcpListener(const std::string& address, uint16_t port, uint16_t& boundPort);

// Listens on a Unix socket at `path`. A stale socket left at that path is
// replaced; any other kind of file there is an error and stays untouched.
int openDeviceListener(const std::string& path);

}  // namespace tgsim
