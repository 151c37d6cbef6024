// SPDX-License-Identifier: Apache-2.0
// The ICMP echo module: one ICMP socket per handle, one echo request per
// call, its reply picked out of what the socket receives until the timeout.
//
// The socket is an unprivileged echo socket (SOCK_DGRAM, IPPROTO_ICMP) where
// the system allows one to this user (net.ipv4.ping_group_range), else a raw
// ICMP socket (root or CAP_NET_RAW). Where neither can be opened, opening
// the handle fails with the raw socket's error number. A raw socket receives
// only the ICMP messages that can answer a request (echo replies and the
// two errors), not the requests themselves: on the loopback it would
// otherwise wake for its own request before the reply.
//
// The request's time-to-live travels with the request itself (ancillary
// data of sendmsg), so a request costs no socket option call.
#include "echo_packet.h"
#include "icmp_api.h"

// clang-format off
#include <time.h>  // linux/errqueue.h needs struct timespec first
#include <linux/errqueue.h>
// clang-format on
#include <linux/icmp.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstring>

namespace {

using Clock = std::chrono::steady_clock;

constexpr std::size_t kLargestRequestData = 1472;           // fits an Ethernet frame
constexpr std::size_t kLargestPacket = 60 + 8 + 1472 + 64;  // IP header, echo, spare

std::atomic<std::uint16_t> nextSequence{1};

// A handle carries its socket and, in its lowest bit, whether that socket is
// an unprivileged echo socket, so that sending needs no query of its type.
int socketOf(IcmpHandle handle) {
    return static_cast<int>(reinterpret_cast<intptr_t>(handle) >> 1);
}

bool isDatagramHandle(IcmpHandle handle) {
    return (reinterpret_cast<intptr_t>(handle) & 1) != 0;
}

bool validHandle(IcmpHandle handle) {
    return handle != ICMP_INVALID_HANDLE && reinterpret_cast<intptr_t>(handle) >= 0;
}

IcmpHandle handleOf(int socket, bool datagram) {
    return reinterpret_cast<IcmpHandle>((static_cast<intptr_t>(socket) << 1) | (datagram ? 1 : 0));
}

// Set once the system refused this process an unprivileged echo socket and
// gave it a raw one: later handles go straight to the raw socket instead of
// asking again for the refused kind at every echo.
std::atomic<bool> rawSocketsOnly{false};

// The ICMP types that answer an echo request: its reply and the errors
// matchEchoAnswer knows.
constexpr std::uint32_t kAnswerTypes =
    1u << ICMP_ECHOREPLY | 1u << ICMP_DEST_UNREACH | 1u << ICMP_TIME_EXCEEDED;

int openRawSocket() {
    const int socket = ::socket(AF_INET, SOCK_RAW | SOCK_CLOEXEC | SOCK_NONBLOCK, IPPROTO_ICMP);
    if (socket < 0)
        return -1;
    // The filter names the types to drop. Without it the socket still
    // works: what it receives is matched against the request anyway.
    const icmp_filter others{~kAnswerTypes};
    setsockopt(socket, SOL_RAW, ICMP_FILTER, &others, sizeof others);
    return socket;
}

// An unprivileged echo socket that also reports the time-to-live of replies
// and queues ICMP errors about its requests; -1 where the system refuses it.
int openDatagramSocket() {
    const int socket = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC | SOCK_NONBLOCK, IPPROTO_ICMP);
    if (socket < 0)
        return -1;
    const int on = 1;
    if (setsockopt(socket, IPPROTO_IP, IP_RECVTTL, &on, sizeof on) != 0 ||
        setsockopt(socket, IPPROTO_IP, IP_RECVERR, &on, sizeof on) != 0) {
        close(socket);
        return -1;
    }
    return socket;
}

std::uint32_t elapsedMs(Clock::time_point since) {
    return static_cast<std::uint32_t>(
        std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - since).count());
}

// The header of a message of one buffer to or from `address`, with room for
// ancillary data in `control` (none when it is empty).
msghdr messageHeader(sockaddr_in& address, iovec& data, std::span<std::uint8_t> control) {
    msghdr message{};
    message.msg_name = &address;
    message.msg_namelen = sizeof address;
    message.msg_iov = &data;
    message.msg_iovlen = 1;
    message.msg_control = control.empty() ? nullptr : control.data();
    message.msg_controllen = control.size();
    return message;
}

// Sends the request, with the time-to-live of requestOptions when given.
bool sendRequest(int socket, IpAddr destination, icmpecho::EchoIdentity identity, const void* requestData,
                 std::uint16_t requestSize, const IpOptionInformation* requestOptions) {
    std::uint8_t packet[icmpecho::kEchoHeaderLength + kLargestRequestData];
    const auto* data = static_cast<const std::uint8_t*>(requestData);
    const std::size_t length =
        icmpecho::buildEchoRequest(identity, std::span<const std::uint8_t>(data, requestSize), packet);
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_addr.s_addr = destination;
    iovec bytes{packet, length};
    alignas(cmsghdr) std::uint8_t control[CMSG_SPACE(sizeof(int))]{};
    msghdr message = messageHeader(to, bytes, {control, requestOptions != nullptr ? sizeof control : 0});
    if (requestOptions != nullptr) {
        cmsghdr* ttl = CMSG_FIRSTHDR(&message);
        ttl->cmsg_level = IPPROTO_IP;
        ttl->cmsg_type = IP_TTL;
        ttl->cmsg_len = CMSG_LEN(sizeof(int));
        const int value = requestOptions->Ttl;
        std::memcpy(CMSG_DATA(ttl), &value, sizeof value);
    }
    return sendmsg(socket, &message, MSG_NOSIGNAL) == static_cast<ssize_t>(length);
}

void storeReply(const icmpecho::EchoAnswer& answer, std::uint32_t roundTripMs, void* replyBuffer) {
    auto* reply = static_cast<IcmpEchoReply*>(replyBuffer);
    *reply = IcmpEchoReply{};
    std::memcpy(&reply->Address, answer.source, sizeof answer.source);
    reply->Status = answer.status;
    reply->RoundTripTime = roundTripMs;
    reply->DataSize = static_cast<std::uint16_t>(answer.data.size());
    reply->Data = reply + 1;
    std::memcpy(reply->Data, answer.data.data(), answer.data.size());
    reply->Options.Ttl = answer.ttl;
}

// What one look at the socket gave.
struct Reception {
    bool failed = false;                         // a socket call failed; errno says why
    std::optional<icmpecho::EchoAnswer> answer;  // the answer to our request, if it came
};

Reception failedReception() {
    return Reception{true, std::nullopt};
}

// A receive that found nothing to read, or was interrupted, is no failure.
Reception receiveError(ssize_t received) {
    if (received < 0 && errno != EAGAIN && errno != EINTR)
        return failedReception();
    return {};
}

struct Request {
    std::uint8_t destination[4];
    icmpecho::EchoIdentity identity;
};

Reception receiveRaw(int socket, const Request& request, std::span<std::uint8_t> buffer) {
    const ssize_t received = recv(socket, buffer.data(), buffer.size(), 0);
    if (received < 0)
        return receiveError(received);
    return {false, icmpecho::matchEchoAnswer(buffer.first(static_cast<std::size_t>(received)),
                                             request.destination, request.identity)};
}

void copyAddress(const sockaddr_in& address, std::uint8_t (&bytes)[4]) {
    std::memcpy(bytes, &address.sin_addr.s_addr, 4);
}

Reception receiveDatagramReply(int socket, const Request& request, std::span<std::uint8_t> buffer) {
    sockaddr_in from{};
    alignas(cmsghdr) std::uint8_t control[CMSG_SPACE(sizeof(int))];
    iovec data{buffer.data(), buffer.size()};
    msghdr message = messageHeader(from, data, control);
    const ssize_t received = recvmsg(socket, &message, 0);
    if (received < 0)
        return receiveError(received);

    std::uint8_t ttl = 0;
    for (cmsghdr* item = CMSG_FIRSTHDR(&message); item != nullptr; item = CMSG_NXTHDR(&message, item)) {
        if (item->cmsg_level == IPPROTO_IP && item->cmsg_type == IP_TTL) {
            int value = 0;
            std::memcpy(&value, CMSG_DATA(item), sizeof value);
            ttl = static_cast<std::uint8_t>(value);
        }
    }
    std::uint8_t source[4];
    copyAddress(from, source);
    return {false, icmpecho::matchDatagramReply(buffer.first(static_cast<std::size_t>(received)), source, ttl,
                                                request.destination, request.identity.sequence)};
}

// One ICMP error from the socket's error queue, answering our request when it
// quotes it.
Reception receiveDatagramError(int socket, const Request& request, std::span<std::uint8_t> buffer) {
    sockaddr_in requestDestination{};
    // The time-to-live of the error message comes along with the report.
    alignas(cmsghdr) std::uint8_t
        control[CMSG_SPACE(sizeof(int)) + CMSG_SPACE(sizeof(sock_extended_err) + sizeof(sockaddr_in))];
    iovec data{buffer.data(), buffer.size()};
    msghdr message = messageHeader(requestDestination, data, control);
    const ssize_t received = recvmsg(socket, &message, MSG_ERRQUEUE);
    if (received < 0)
        return receiveError(received);

    for (cmsghdr* item = CMSG_FIRSTHDR(&message); item != nullptr; item = CMSG_NXTHDR(&message, item)) {
        if (item->cmsg_level != IPPROTO_IP || item->cmsg_type != IP_RECVERR)
            continue;
        sock_extended_err report{};
        std::memcpy(&report, CMSG_DATA(item), sizeof report);
        if (report.ee_origin != SO_EE_ORIGIN_ICMP)
            continue;
        sockaddr_in offender{};
        std::memcpy(&offender, CMSG_DATA(item) + sizeof report, sizeof offender);
        icmpecho::DatagramError error{
            report.ee_type, report.ee_code, {}, {}, buffer.first(static_cast<std::size_t>(received))};
        copyAddress(offender, error.offender);
        copyAddress(requestDestination, error.requestDestination);
        return {false, icmpecho::matchDatagramError(error, request.destination, request.identity.sequence)};
    }
    return {};
}

Reception receive(int socket, bool datagram, short events, const Request& request,
                  std::span<std::uint8_t> buffer) {
    if (!datagram)
        return receiveRaw(socket, request, buffer);
    // An ICMP error is queued apart from the replies; read it first, so that
    // it never stands as a pending error in front of a reply.
    if ((events & POLLERR) != 0)
        return receiveDatagramError(socket, request, buffer);
    return receiveDatagramReply(socket, request, buffer);
}

}  // namespace

extern "C" {

__attribute__((visibility("default"))) IcmpHandle IcmpCreateFile(void) {
    if (rawSocketsOnly.load(std::memory_order_relaxed)) {
        const int raw = openRawSocket();
        if (raw >= 0)
            return handleOf(raw, false);
        rawSocketsOnly.store(false, std::memory_order_relaxed);  // ask for both kinds again
    }
    const int datagram = openDatagramSocket();
    if (datagram >= 0)
        return handleOf(datagram, true);
    const int raw = openRawSocket();
    if (raw < 0)
        return ICMP_INVALID_HANDLE;
    rawSocketsOnly.store(true, std::memory_order_relaxed);
    return handleOf(raw, false);
}

__attribute__((visibility("default"))) int IcmpCloseHandle(IcmpHandle handle) {
    if (!validHandle(handle)) {
        errno = EINVAL;
        return 0;
    }
    return close(socketOf(handle)) == 0 ? 1 : 0;
}

__attribute__((visibility("default"))) uint32_t IcmpSendEcho(IcmpHandle handle, IpAddr destination,
                                                             const void* requestData, uint16_t requestSize,
                                                             const IpOptionInformation* requestOptions,
                                                             void* replyBuffer, uint32_t replySize,
                                                             uint32_t timeoutMs) {
    if (!validHandle(handle) || replyBuffer == nullptr || (requestSize > 0 && requestData == nullptr) ||
        requestSize > kLargestRequestData || replySize < sizeof(IcmpEchoReply) + requestSize) {
        errno = EINVAL;
        return 0;
    }
    const int socket = socketOf(handle);
    const bool datagram = isDatagramHandle(handle);

    // On an unprivileged echo socket the system puts its own identifier in
    // the request; the sequence number alone tells our replies apart there.
    const std::uint16_t identifier = datagram ? 0 : static_cast<std::uint16_t>(getpid() & 0xFFFF);
    Request request{{}, {identifier, nextSequence.fetch_add(1)}};
    std::memcpy(request.destination, &destination, sizeof request.destination);

    const Clock::time_point start = Clock::now();
    if (!sendRequest(socket, destination, request.identity, requestData, requestSize, requestOptions))
        return 0;

    std::uint8_t packet[kLargestPacket];
    for (;;) {
        const std::uint32_t elapsed = elapsedMs(start);
        if (elapsed >= timeoutMs)
            break;
        pollfd readable{socket, POLLIN, 0};
        const int ready = poll(&readable, 1, static_cast<int>(timeoutMs - elapsed));
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready < 0)
            return 0;
        if (ready == 0)
            break;
        const Reception reception = receive(socket, datagram, readable.revents, request, packet);
        if (reception.failed)
            return 0;
        if (reception.answer && reception.answer->data.size() <= requestSize) {
            storeReply(*reception.answer, elapsedMs(start), replyBuffer);
            return 1;
        }
    }
    errno = ETIMEDOUT;
    return 0;
}

}  // extern "C"
