// SPDX-License-Identifier: Apache-2.0
// Where a port's documents go, parsed from the port's target text:
// "device:PATH", "tcp:HOST:PORT", "unix:PATH" or "file:PATH".
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace spool {

struct PortTarget {
    enum class Kind {
        Device,
        Tcp,
        Unix,
        File
    };
    Kind kind = Kind::File;
    std::string path;        // Device, Unix, File
    std::string host;        // Tcp
    std::uint16_t port = 0;  // Tcp, 1 to 65535

    // Refuses an unknown kind, an empty path or host, a path with a NUL, a
    // Unix socket path too long for a socket address, and a port outside
    // 1 to 65535.
    static std::optional<PortTarget> parse(std::string_view text);
};

}  // namespace spool
