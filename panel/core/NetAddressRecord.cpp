// SPDX-License-Identifier: Apache-2.0
#include "NetAddressRecord.h"

// The octets go out in their stored order and the port is split least significant byte first, so
// port 12000 (0x2EE0) becomes E0 2E 00 00. Going through uint32_t keeps a negative port's
// two's-complement bits.
NetAddressRecord::Bytes NetAddressRecord::Encode(const NetAddress& address) {
    const auto port = static_cast<std::uint32_t>(address.port);
    return {address.ipAddress[0],
            address.ipAddress[1],
            address.ipAddress[2],
            address.ipAddress[3],
            static_cast<std::uint8_t>(port & 0xff),
            static_cast<std::uint8_t>(port >> 8 & 0xff),
            static_cast<std::uint8_t>(port >> 16 & 0xff),
            static_cast<std::uint8_t>(port >> 24 & 0xff)};
}

std::optional<NetAddress> NetAddressRecord::Decode(std::span<const std::uint8_t> bytes) {
    if (bytes.size() < kSize) {
        return std::nullopt;
    }
    NetAddress address;
    address.ipAddress = {bytes[0], bytes[1], bytes[2], bytes[3]};
    // The bytes are reassembled little-endian as unsigned values, and the cast back to int32
    // restores a negative port as Encode wrote it, so decoding an encoded address gives an equal
    // NetAddress.
    const std::uint32_t port =
        static_cast<std::uint32_t>(bytes[4]) | static_cast<std::uint32_t>(bytes[5]) << 8 |
        static_cast<std::uint32_t>(bytes[6]) << 16 | static_cast<std::uint32_t>(bytes[7]) << 24;
    address.port = static_cast<std::int32_t>(port);
    return address;
}
