// SPDX-License-Identifier: Apache-2.0
#include "echo_packet.h"

#include "icmp_api.h"

#include <algorithm>
#include <cstring>

namespace icmpecho {

namespace {

constexpr std::uint8_t kEchoReply = 0;
constexpr std::uint8_t kDestinationUnreachable = 3;
constexpr std::uint8_t kEchoRequest = 8;
constexpr std::uint8_t kTimeExceeded = 11;
constexpr std::uint8_t kProtocolIcmp = 1;
constexpr std::size_t kMinimumIpHeader = 20;

// Reads the big-endian 16-bit value at offset; the caller has checked that offset + 1 lies inside
// bytes.
std::uint16_t word(std::span<const std::uint8_t> bytes, std::size_t offset) {
    return static_cast<std::uint16_t>(bytes[offset] << 8 | bytes[offset + 1]);
}

// The IPv4 header length of `packet`, or 0 when it is no complete IPv4 header
// carrying ICMP.
std::size_t icmpOffset(std::span<const std::uint8_t> packet) {
    // The version is the high nibble of byte 0 and the header length its low nibble, in 32-bit
    // words: 0x45 gives 20 bytes, 0x46 gives 24 with options.
    if (packet.size() < kMinimumIpHeader || (packet[0] >> 4) != 4)
        return 0;
    const std::size_t headerLength = std::size_t{packet[0] & 0x0Fu} * 4;
    if (headerLength < kMinimumIpHeader || packet.size() < headerLength + kEchoHeaderLength)
        return 0;
    // Byte 9 is the protocol. Returning 0 can mean failure because a valid offset is at least 20.
    if (packet[9] != kProtocolIcmp)
        return 0;
    return headerLength;
}

// The offsets used are 12 (source) and 16 (destination), both inside the minimum header that
// icmpOffset has already checked.
bool sameAddress(std::span<const std::uint8_t> packet, std::size_t offset, const std::uint8_t (&address)[4]) {
    return std::memcmp(&packet[offset], address, 4) == 0;
}

bool isOurRequest(std::span<const std::uint8_t> icmp, EchoIdentity identity) {
    return icmp[0] == kEchoRequest && word(icmp, 4) == identity.identifier &&
           word(icmp, 6) == identity.sequence;
}

bool isErrorType(std::uint8_t type) {
    return type == kDestinationUnreachable || type == kTimeExceeded;
}

std::uint32_t errorStatus(std::uint8_t type, std::uint8_t code) {
    // Time exceeded maps to one status whatever its code. Unreachable codes other than 0, 2 and 3,
    // including 1, become host unreachable.
    if (type == kTimeExceeded)
        return IP_TTL_EXPIRED_TRANSIT;
    switch (code) {
        case 0:
            return IP_DEST_NET_UNREACHABLE;
        case 2:
            return IP_DEST_PROT_UNREACHABLE;
        case 3:
            return IP_DEST_PORT_UNREACHABLE;
        default:
            return IP_DEST_HOST_UNREACHABLE;
    }
}

}  // namespace

std::uint16_t internetChecksum(std::span<const std::uint8_t> bytes) {
    std::uint32_t sum = 0;
    std::size_t i = 0;
    // Ones' complement sum of big-endian words: an odd last byte is padded with a zero low byte
    // and carries are folded back. The bytes 0x45 0x00 0x01 sum to 0x4600, which gives 0xB9FF.
    for (; i + 1 < bytes.size(); i += 2)
        sum += word(bytes, i);
    if (i < bytes.size())
        sum += static_cast<std::uint32_t>(bytes[i] << 8);
    while (sum >> 16)
        sum = (sum & 0xFFFF) + (sum >> 16);
    return static_cast<std::uint16_t>(~sum & 0xFFFF);
}

std::size_t buildEchoRequest(EchoIdentity identity, std::span<const std::uint8_t> data,
                             std::span<std::uint8_t> out) {
    const std::size_t length = kEchoHeaderLength + data.size();
    if (out.size() < length)
        return 0;
    out[0] = kEchoRequest;
    out[1] = 0;
    // The checksum field must be zero while the sum is taken.
    out[2] = 0;
    out[3] = 0;
    out[4] = static_cast<std::uint8_t>(identity.identifier >> 8);
    out[5] = static_cast<std::uint8_t>(identity.identifier & 0xFF);
    out[6] = static_cast<std::uint8_t>(identity.sequence >> 8);
    out[7] = static_cast<std::uint8_t>(identity.sequence & 0xFF);
    std::copy(data.begin(), data.end(), out.begin() + kEchoHeaderLength);
    const std::uint16_t checksum = internetChecksum(out.first(length));
    out[2] = static_cast<std::uint8_t>(checksum >> 8);
    out[3] = static_cast<std::uint8_t>(checksum & 0xFF);
    return length;
}

std::optional<EchoAnswer> matchEchoAnswer(std::span<const std::uint8_t> packet,
                                          const std::uint8_t (&destination)[4], EchoIdentity identity) {
    const std::size_t offset = icmpOffset(packet);
    if (offset == 0)
        return std::nullopt;
    const std::span<const std::uint8_t> icmp = packet.subspan(offset);
    // A message carrying its correct checksum sums to 0xFFFF, whose complement is 0; anything else
    // is dropped.
    if (internetChecksum(icmp) != 0)
        return std::nullopt;

    EchoAnswer answer{};
    // The sender's address is at byte 12 and the TTL at byte 8.
    std::memcpy(answer.source, &packet[12], 4);
    answer.ttl = packet[8];

    if (icmp[0] == kEchoReply) {
        // A reply counts only if it comes from the pinged address with our identifier and
        // sequence.
        if (!sameAddress(packet, 12, destination) || word(icmp, 4) != identity.identifier ||
            word(icmp, 6) != identity.sequence) {
            return std::nullopt;
        }
        answer.status = IP_SUCCESS;
        // data is a view into the caller's packet buffer and stays valid only as long as that
        // buffer.
        answer.data = icmp.subspan(kEchoHeaderLength);
        return answer;
    }
    if (isErrorType(icmp[0])) {
        // The message quotes the IP header and the first 8 bytes of the request.
        const std::span<const std::uint8_t> quoted = icmp.subspan(kEchoHeaderLength);
        // The quoted IP header must be whole, carry ICMP and an echo header, and name our
        // destination at byte 16.
        const std::size_t quotedOffset = icmpOffset(quoted);
        if (quotedOffset == 0 || !sameAddress(quoted, 16, destination))
            return std::nullopt;
        if (!isOurRequest(quoted.subspan(quotedOffset), identity))
            return std::nullopt;
        // The answer's source stays the sender of the error, not the destination.
        answer.status = errorStatus(icmp[0], icmp[1]);
        return answer;
    }
    return std::nullopt;
}

std::optional<EchoAnswer> matchDatagramReply(std::span<const std::uint8_t> icmp,
                                             const std::uint8_t (&source)[4], std::uint8_t ttl,
                                             const std::uint8_t (&destination)[4], std::uint16_t sequence) {
    // The kernel has already removed the IP header, so the source and TTL come from the caller.
    // Only the sequence is compared, not the identifier.
    if (icmp.size() < kEchoHeaderLength || icmp[0] != kEchoReply || word(icmp, 6) != sequence ||
        std::memcmp(source, destination, 4) != 0) {
        return std::nullopt;
    }
    EchoAnswer answer{};
    std::memcpy(answer.source, source, 4);
    answer.ttl = ttl;
    answer.status = IP_SUCCESS;
    answer.data = icmp.subspan(kEchoHeaderLength);
    return answer;
}

std::optional<EchoAnswer> matchDatagramError(const DatagramError& error, const std::uint8_t (&destination)[4],
                                             std::uint16_t sequence) {
    const std::span<const std::uint8_t> request = error.quotedRequest;
    // The quoted request must be an echo request to our destination with our sequence.
    if (!isErrorType(error.type) || std::memcmp(error.requestDestination, destination, 4) != 0 ||
        request.size() < kEchoHeaderLength || request[0] != kEchoRequest || word(request, 6) != sequence) {
        return std::nullopt;
    }
    // An error gives no TTL, so ttl stays 0.
    EchoAnswer answer{};
    std::memcpy(answer.source, error.offender, 4);
    answer.status = errorStatus(error.type, error.code);
    return answer;
}

}  // namespace icmpecho
