// SPDX-License-Identifier: Apache-2.0
// ICMP echo packets: building a request and recognising the packet that
// answers it, among everything a raw ICMP socket receives or among what an
// unprivileged echo socket (SOCK_DGRAM, IPPROTO_ICMP) hands over.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

namespace icmpecho {

inline constexpr std::size_t kEchoHeaderLength = 8;

struct EchoIdentity {
    std::uint16_t identifier;
    std::uint16_t sequence;
};

// The Internet checksum (ones' complement sum of 16-bit words).
std::uint16_t internetChecksum(std::span<const std::uint8_t> bytes);

// Writes an echo request with `data` into `out`; returns its length, or 0
// when `out` is too small.
std::size_t buildEchoRequest(EchoIdentity identity, std::span<const std::uint8_t> data,
                             std::span<std::uint8_t> out);

struct EchoAnswer {
    std::uint32_t status;                // IP_SUCCESS or an IP_ error status
    std::uint8_t source[4];              // who sent the answer
    std::uint8_t ttl;                    // time-to-live of the answer
    std::span<const std::uint8_t> data;  // echoed data (echo replies only)
};

// Looks at one IPv4 packet as received on a raw ICMP socket. Gives the answer
// to the request `identity` sent to `destination`: an echo reply from that
// address, or an unreachable or time-exceeded message that quotes the
// request. Anything else (other requests, other programs' echoes, damaged
// packets) gives nothing.
std::optional<EchoAnswer> matchEchoAnswer(std::span<const std::uint8_t> packet,
                                          const std::uint8_t (&destination)[4], EchoIdentity identity);

// Looks at one ICMP message as received on an unprivileged echo socket: no
// IP header, the sender and time-to-live come beside it, and the system has
// already checked the checksum and given the socket only replies carrying
// its own identifier (which it chose itself). Gives the echo reply from
// `destination` to the request numbered `sequence`, else nothing.
std::optional<EchoAnswer> matchDatagramReply(std::span<const std::uint8_t> icmp,
                                             const std::uint8_t (&source)[4], std::uint8_t ttl,
                                             const std::uint8_t (&destination)[4], std::uint16_t sequence);

// An ICMP error about a request sent on an unprivileged echo socket, as the
// system reports it on the socket's error queue.
struct DatagramError {
    std::uint8_t type;
    std::uint8_t code;
    std::uint8_t offender[4];                     // who sent the error message
    std::uint8_t requestDestination[4];           // where the quoted request went
    std::span<const std::uint8_t> quotedRequest;  // the request, from its echo header on
};

// Gives the answer that `error` makes to the request numbered `sequence`
// sent to `destination`: its error status; for anything else, nothing.
std::optional<EchoAnswer> matchDatagramError(const DatagramError& error, const std::uint8_t (&destination)[4],
                                             std::uint16_t sequence);

}  // namespace icmpecho
