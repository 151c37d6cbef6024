// SPDX-License-Identifier: Apache-2.0
#include "baseline_exchange.h"

#include "answer_framing.h"
#include "echo_packet.h"

#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstring>

namespace bench {

namespace {

constexpr int kWaitMs = 5000;
// Each echo takes the next sequence number into the identity that replies are matched against, so
// a reply to an earlier echo does not match the current one.
std::uint16_t nextSequence = 1;

sockaddr_in socketAddress(const std::uint8_t (&address)[4], std::uint16_t port) {
    sockaddr_in to{};
    to.sin_family = AF_INET;
    std::memcpy(&to.sin_addr.s_addr, address, 4);
    to.sin_port = htons(port);
    return to;
}

// True only when poll reports this one socket readable within waitMs; a timeout returns 0 and an
// error returns -1, and both give false.
bool readable(int socket, int waitMs) {
    pollfd entry{socket, POLLIN, 0};
    return poll(&entry, 1, waitMs) == 1;
}

bool echo(const std::uint8_t (&address)[4]) {
    // When the raw socket cannot be opened, the echo fails, and so does the whole exchange.
    const int raw = socket(AF_INET, SOCK_RAW | SOCK_CLOEXEC, IPPROTO_ICMP);
    if (raw < 0)
        return false;
    const int ttl = 255;
    setsockopt(raw, IPPROTO_IP, IP_TTL, &ttl, sizeof ttl);
    // The identifier is the process id cut to 16 bits; for example, pid 70000 gives 4464.
    const icmpecho::EchoIdentity identity{static_cast<std::uint16_t>(getpid()), nextSequence++};
    std::uint8_t request[icmpecho::kEchoHeaderLength];
    // The empty payload makes the request exactly one echo header long.
    const std::size_t length = icmpecho::buildEchoRequest(identity, {}, request);
    const sockaddr_in to = socketAddress(address, 0);
    bool answered = sendto(raw, request, length, 0, reinterpret_cast<const sockaddr*>(&to), sizeof to) ==
                    static_cast<ssize_t>(length);
    std::uint8_t packet[1500];
    // A raw socket also receives ICMP packets meant for others, so non-matching packets are
    // skipped. Each wait lasts at most one second, and a second without any packet fails the echo.
    while (answered) {
        if (!readable(raw, 1000)) {
            answered = false;
            break;
        }
        const ssize_t received = recv(raw, packet, sizeof packet, 0);
        if (received <= 0) {
            answered = false;
            break;
        }
        const auto reply = icmpecho::matchEchoAnswer(
            std::span<const std::uint8_t>(packet, static_cast<std::size_t>(received)), address, identity);
        if (reply) {
            // A matched reply counts as an answer only when its status is 0.
            answered = reply->status == 0;
            break;
        }
    }
    close(raw);
    return answered;
}

bool receiveAnswer(int socket, std::span<std::uint8_t> answer) {
    std::size_t received = 0;
    // Reading stops as soon as classifyAnswer sees a complete answer, so a short answer does not
    // wait for the buffer to fill. The result is false if the buffer fills first, the peer closes,
    // or 5 seconds pass without data.
    while (received < answer.size() && readable(socket, kWaitMs)) {
        const ssize_t count = recv(socket, answer.data() + received, answer.size() - received, 0);
        if (count <= 0)
            return false;
        received += static_cast<std::size_t>(count);
        if (tglink::classifyAnswer(answer.first(received)) == tglink::AnswerFraming::Complete)
            return true;
    }
    return false;
}

// Whatever the printer still sends is read and discarded. The result is true only on its orderly
// close (recv returns 0), and false on an error or after 20 seconds without data.
bool waitForClose(int socket) {
    std::uint8_t scratch[512];
    while (readable(socket, 20000)) {
        const ssize_t count = recv(socket, scratch, sizeof scratch, 0);
        if (count == 0)
            return true;
        if (count < 0)
            return false;
    }
    return false;
}

}  // namespace

bool baselineExchange(const std::uint8_t (&address)[4], std::uint16_t port,
                      std::span<const std::uint8_t> command, std::span<std::uint8_t> answer) {
    // The echo comes before the TCP connect, so a host that does not answer it fails the exchange
    // without any connection.
    if (!echo(address))
        return false;
    const int tcp = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (tcp < 0)
        return false;
    const sockaddr_in to = socketAddress(address, port);
    bool ok =
        connect(tcp, reinterpret_cast<const sockaddr*>(&to), sizeof to) == 0 &&
        send(tcp, command.data(), command.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(command.size()) &&
        (answer.empty() || receiveAnswer(tcp, answer));
    // The shutdown and the wait run even when an earlier step failed. The result is true only when
    // the earlier steps, the shutdown and the printer's close all succeeded.
    ok = shutdown(tcp, SHUT_WR) == 0 && waitForClose(tcp) && ok;
    close(tcp);
    return ok;
}

}  // namespace bench
