// SPDX-License-Identifier: Apache-2.0
#include "port_target.h"

#include <sys/un.h>

#include <charconv>

namespace spool {
namespace {

// from_chars stops at the first non-digit, so "631x" leaves stop short of end and is refused.
// Empty text, port 0 and anything above 65535 also give nullopt, as does a leading '+' or space,
// which from_chars does not accept.
std::optional<std::uint16_t> parsePortNumber(std::string_view text) {
    unsigned value = 0;
    const char* end = text.data() + text.size();
    auto [stop, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc{} || stop != end || value == 0 || value > 65535) {
        return std::nullopt;
    }
    return static_cast<std::uint16_t>(value);
}

std::optional<PortTarget> pathTarget(PortTarget::Kind kind, std::string_view path) {
    if (path.empty() || path.find('\0') != std::string_view::npos)
        return std::nullopt;
    // sun_path must keep one byte for the terminating NUL, so a path of exactly sizeof(sun_path)
    // bytes is refused. connectUnix relies on this check when it copies the path.
    if (kind == PortTarget::Kind::Unix && path.size() >= sizeof(sockaddr_un::sun_path)) {
        return std::nullopt;
    }
    PortTarget target;
    target.kind = kind;
    target.path = path;
    return target;
}

}  // namespace

std::optional<PortTarget> PortTarget::parse(std::string_view text) {
    const std::size_t colon = text.find(':');
    if (colon == std::string_view::npos)
        return std::nullopt;
    const std::string_view kind = text.substr(0, colon);
    const std::string_view rest = text.substr(colon + 1);
    if (kind == "device")
        return pathTarget(Kind::Device, rest);
    if (kind == "unix")
        return pathTarget(Kind::Unix, rest);
    if (kind == "file")
        return pathTarget(Kind::File, rest);
    if (kind != "tcp")
        return std::nullopt;

    // The last colon splits host from port, so "tcp:printer:9100" gives host "printer" and port
    // 9100. A colon at position 0 means an empty host. A host that still holds a colon, such as a
    // bare IPv6 address, is refused below.
    const std::size_t portColon = rest.rfind(':');
    if (portColon == std::string_view::npos || portColon == 0)
        return std::nullopt;
    const std::string_view host = rest.substr(0, portColon);
    const auto port = parsePortNumber(rest.substr(portColon + 1));
    if (!port || host.find_first_of(std::string_view(":\0", 2)) != std::string_view::npos) {
        return std::nullopt;
    }
    PortTarget target;
    target.kind = Kind::Tcp;
    target.host = host;
    target.port = *port;
    return target;
}

}  // namespace spool
