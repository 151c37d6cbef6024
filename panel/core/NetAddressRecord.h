// SPDX-License-Identifier: Apache-2.0
// NetAddressRecord.h - the byte layout of the network address store "SetIP".
//
//   offset size content
//        0    4 IPv4 address, first octet first
//        4    4 socket port, signed 32-bit little-endian
//
// Exactly 8 bytes, no header, version or check value.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

struct NetAddress {
    std::array<std::uint8_t, 4> ipAddress{};
    std::int32_t port = 0;

    bool operator==(const NetAddress& other) const = default;
};

class NetAddressRecord {
public:
    static constexpr std::size_t kSize = 8;
    using Bytes = std::array<std::uint8_t, kSize>;

    static Bytes Encode(const NetAddress& address);
    // Nothing when fewer than 8 bytes are given; bytes after the 8th are not
    // looked at.
    static std::optional<NetAddress> Decode(std::span<const std::uint8_t> bytes);
};
