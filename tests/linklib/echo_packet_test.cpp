// SPDX-License-Identifier: Apache-2.0
// Echo requests and the recognition of their replies among all ICMP traffic.
#include "echo_packet.h"

#include "byte_text.h"
#include "icmp_api.h"

#include <gtest/gtest.h>

#include <array>

using namespace icmpecho;
using namespace tglinktest;

namespace {

// Going by the bytes built below, the identifier 0x1234 goes to ICMP bytes 4-5 and the sequence 7
// to bytes 6-7, both big-endian.
constexpr EchoIdentity kIdentity{0x1234, 0x0007};
// The only address from which an echo reply is accepted as the printer's.
constexpr std::uint8_t kPrinter[4] = {127, 0, 0, 9};

// An IPv4 header of 20 bytes carrying ICMP from `source` to 127.0.0.1.
Bytes ipHeader(const std::uint8_t (&source)[4], std::uint8_t ttl = 64) {
    // 0x45 means version 4 with five 32-bit words, so the header is 20 bytes and the ICMP message
    // starts at offset 20. Total length, identification, fragment fields and header checksum are
    // left zero.
    Bytes header = hexBytes("45 00 00 00 00 00 00 00");
    // Byte 8, the time-to-live, is what an answer reports as ttl.
    header.push_back(ttl);
    header.push_back(1);  // ICMP
    header.push_back(0);
    header.push_back(0);
    header.insert(header.end(), source, source + 4);
    for (std::uint8_t b : {127, 0, 0, 1})
        header.push_back(b);
    return header;
}

Bytes withChecksum(Bytes icmp) {
    // The checksum is computed with its own field zero, then stored big-endian in bytes 2-3.
    icmp[2] = icmp[3] = 0;
    const std::uint16_t sum = internetChecksum(icmp);
    icmp[2] = static_cast<std::uint8_t>(sum >> 8);
    icmp[3] = static_cast<std::uint8_t>(sum & 0xFF);
    return icmp;
}

Bytes packet(const Bytes& ip, const Bytes& icmp) {
    Bytes whole = ip;
    whole.insert(whole.end(), icmp.begin(), icmp.end());
    return whole;
}

// Type 0 is an echo reply and 8 a request. The code is 0, and identifier and sequence are stored
// big-endian.
Bytes echo(std::uint8_t type, std::uint16_t identifier, std::uint16_t sequence, const Bytes& data = {}) {
    Bytes icmp{type,
               0,
               0,
               0,
               static_cast<std::uint8_t>(identifier >> 8),
               static_cast<std::uint8_t>(identifier),
               static_cast<std::uint8_t>(sequence >> 8),
               static_cast<std::uint8_t>(sequence)};
    icmp.insert(icmp.end(), data.begin(), data.end());
    return withChecksum(icmp);
}

// An error message from a router quoting our request to the printer.
Bytes errorMessage(std::uint8_t type, std::uint8_t code, std::uint16_t sequence) {
    Bytes icmp{type, code, 0, 0, 0, 0, 0, 0};
    Bytes quotedIp = hexBytes("45 00 00 1C 00 00 00 00 FF 01 00 00 7F 00 00 01");
    quotedIp.insert(quotedIp.end(), kPrinter, kPrinter + 4);
    // The quoted request carries kIdentity's identifier, so only the sequence decides whether it
    // is ours.
    const Bytes quoted = packet(quotedIp, echo(8, kIdentity.identifier, sequence));
    icmp.insert(icmp.end(), quoted.begin(), quoted.end());
    return withChecksum(icmp);
}

}  // namespace

TEST(EchoPacket, RequestBytesAndChecksum) {
    std::array<std::uint8_t, 16> out{};
    const Bytes data = hexBytes("01 02 03");
    // 8 header bytes plus 3 data bytes give 11. The identifier 12 34 and sequence 00 07 follow
    // type, code and checksum.
    ASSERT_EQ(buildEchoRequest(kIdentity, data, out), 11u);
    EXPECT_EQ(hexText(std::span(out.data(), 11)), "08 00 E1 C2 12 34 00 07 01 02 03");
    EXPECT_EQ(internetChecksum(std::span(out.data(), 11)), 0) << "a packet with its checksum sums to 0";
    std::array<std::uint8_t, 7> tooSmall{};
    // Seven bytes cannot hold the 8-byte header even without data, so 0 is returned.
    EXPECT_EQ(buildEchoRequest(kIdentity, {}, tooSmall), 0u);
}

TEST(EchoPacket, MatchesOnlyTheAnswerToThisRequest) {
    const std::uint8_t router[4] = {127, 0, 0, 254};
    // A case expects either no answer (nullopt) or one with the given status. A reply counts only
    // from kPrinter with type 0 and both numbers equal. An error message from the router counts
    // when it quotes request 7, and its type and code choose the status.
    const struct {
        const char* name;
        Bytes packet;
        std::optional<std::uint32_t> status;
    } cases[] = {
        {"our reply", packet(ipHeader(kPrinter), echo(0, 0x1234, 7)), IP_SUCCESS},
        {"other identifier", packet(ipHeader(kPrinter), echo(0, 0x1235, 7)), std::nullopt},
        {"other sequence", packet(ipHeader(kPrinter), echo(0, 0x1234, 6)), std::nullopt},
        {"reply from elsewhere", packet(ipHeader(router), echo(0, 0x1234, 7)), std::nullopt},
        {"our own request looped back", packet(ipHeader(kPrinter), echo(8, 0x1234, 7)), std::nullopt},
        {"host unreachable", packet(ipHeader(router), errorMessage(3, 1, 7)), IP_DEST_HOST_UNREACHABLE},
        {"port unreachable", packet(ipHeader(router), errorMessage(3, 3, 7)), IP_DEST_PORT_UNREACHABLE},
        {"time exceeded", packet(ipHeader(router), errorMessage(11, 0, 7)), IP_TTL_EXPIRED_TRANSIT},
        {"unreachable for another request", packet(ipHeader(router), errorMessage(3, 1, 8)), std::nullopt},
        {"truncated", Bytes(ipHeader(kPrinter)), std::nullopt},
    };
    for (const auto& c : cases) {
        const auto answer = matchEchoAnswer(c.packet, kPrinter, kIdentity);
        ASSERT_EQ(answer.has_value(), c.status.has_value()) << c.name;
        if (answer) {
            EXPECT_EQ(answer->status, *c.status) << c.name;
        }
    }
    Bytes damaged = packet(ipHeader(kPrinter), echo(0, 0x1234, 7));
    // Offset 22 is the 20-byte IP header plus 2, the first checksum byte of the ICMP message.
    damaged[22] ^= 0xFF;
    EXPECT_FALSE(matchEchoAnswer(damaged, kPrinter, kIdentity)) << "bad checksum";
}

TEST(EchoPacket, ReplyCarriesSourceTtlAndData) {
    // The answer reports TTL 61 from the IP header and, as data, the bytes after the 8-byte echo
    // header.
    const Bytes reply = packet(ipHeader(kPrinter, 61), echo(0, 0x1234, 7, hexBytes("AA BB")));
    const auto answer = matchEchoAnswer(reply, kPrinter, kIdentity);
    ASSERT_TRUE(answer);
    EXPECT_EQ(hexText(answer->source), "7F 00 00 09");
    EXPECT_EQ(answer->ttl, 61);
    EXPECT_EQ(hexText(answer->data), "AA BB");
}

TEST(EchoPacket, DatagramSocketReplyMatchesBySequenceAndSender) {
    const std::uint8_t elsewhere[4] = {127, 0, 0, 254};
    // The system picks the identifier of an unprivileged echo socket itself
    // and hands the socket only its own replies, so any identifier counts.
    const struct {
        const char* name;
        Bytes icmp;
        const std::uint8_t (&source)[4];
        bool matches;
    } cases[] = {
        {"our reply", echo(0, 0x4321, 7, hexBytes("AA BB")), kPrinter, true},
        {"other sequence", echo(0, 0x4321, 6), kPrinter, false},
        {"reply from elsewhere", echo(0, 0x4321, 7), elsewhere, false},
        {"a request", echo(8, 0x4321, 7), kPrinter, false},
        {"truncated", hexBytes("00 00 00 00 43 21 00"), kPrinter, false},
    };
    for (const auto& c : cases) {
        // Here the ICMP message arrives without an IP header, so the sender and TTL 58 are passed
        // apart and 7 is the sequence wanted. The truncated case is 7 bytes, one short of the
        // header.
        const auto answer = matchDatagramReply(c.icmp, c.source, 58, kPrinter, 7);
        ASSERT_EQ(answer.has_value(), c.matches) << c.name;
        if (answer) {
            EXPECT_EQ(answer->status, IP_SUCCESS);
            EXPECT_EQ(answer->ttl, 58);
            EXPECT_EQ(hexText(answer->source), "7F 00 00 09");
            EXPECT_EQ(hexText(answer->data), "AA BB");
        }
    }
}

// On the datagram socket an error comes already split into type, code, the offender's address, the
// destination of the quoted request, and the quoted ICMP message alone, without its IP header.
TEST(EchoPacket, DatagramSocketErrorQuotingOurRequest) {
    const std::uint8_t router[4] = {127, 0, 0, 254};
    const std::uint8_t otherPrinter[4] = {127, 0, 0, 10};
    const Bytes ourRequest = echo(8, 0x4321, 7);
    const Bytes otherRequest = echo(8, 0x4321, 8);
    const auto error = [&](std::uint8_t type, std::uint8_t code, const std::uint8_t(&to)[4],
                           const Bytes& quoted) {
        // The two address arrays start zero in the aggregate and are copied in afterwards, as an
        // array member cannot be initialised from an array parameter.
        DatagramError e{type, code, {}, {}, quoted};
        std::copy(router, router + 4, e.offender);
        std::copy(to, to + 4, e.requestDestination);
        return e;
    };
    const struct {
        const char* name;
        DatagramError error;
        std::optional<std::uint32_t> status;
    } cases[] = {
        {"net unreachable", error(3, 0, kPrinter, ourRequest), IP_DEST_NET_UNREACHABLE},
        {"host unreachable", error(3, 1, kPrinter, ourRequest), IP_DEST_HOST_UNREACHABLE},
        {"time exceeded", error(11, 0, kPrinter, ourRequest), IP_TTL_EXPIRED_TRANSIT},
        {"another request", error(3, 1, kPrinter, otherRequest), std::nullopt},
        {"a request to another address", error(3, 1, otherPrinter, ourRequest), std::nullopt},
        {"not an error message", error(5, 1, kPrinter, ourRequest), std::nullopt},
        {"quote too short", error(3, 1, kPrinter, hexBytes("08 00 00 00")), std::nullopt},
    };
    for (const auto& c : cases) {
        const auto answer = matchDatagramError(c.error, kPrinter, 7);
        ASSERT_EQ(answer.has_value(), c.status.has_value()) << c.name;
        if (answer) {
            EXPECT_EQ(answer->status, *c.status) << c.name;
            EXPECT_EQ(hexText(answer->source), "7F 00 00 FE") << c.name;
        }
    }
}
