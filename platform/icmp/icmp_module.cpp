// The ICMP echo module: one raw ICMP socket per handle, one echo request per
// call, its reply picked out of what the socket receives until the timeout.
#include "echo_packet.h"
#include "icmp_api.h"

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

int socketOf(IcmpHandle handle) {
    return static_cast<int>(reinterpret_cast<intptr_t>(handle));
}

bool validHandle(IcmpHandle handle) {
    return handle != ICMP_INVALID_HANDLE && reinterpret_cast<intptr_t>(handle) >= 0;
}

std::uint32_t elapsedMs(Clock::time_point since) {
    return static_cast<std::uint32_t>(
        std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - since).count());
}

bool sendRequest(int socket, IpAddr destination, icmpecho::EchoIdentity identity, const void* requestData,
                 std::uint16_t requestSize) {
    std::uint8_t packet[icmpecho::kEchoHeaderLength + kLargestRequestData];
    const auto* data = static_cast<const std::uint8_t*>(requestData);
    const std::size_t length =
        icmpecho::buildEchoRequest(identity, std::span<const std::uint8_t>(data, requestSize), packet);
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_addr.s_addr = destination;
    const ssize_t sent =
        sendto(socket, packet, length, MSG_NOSIGNAL, reinterpret_cast<const sockaddr*>(&to), sizeof to);
    return sent == static_cast<ssize_t>(length);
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

}  // namespace

extern "C" {

__attribute__((visibility("default"))) IcmpHandle IcmpCreateFile(void) {
    const int socket = ::socket(AF_INET, SOCK_RAW | SOCK_CLOEXEC | SOCK_NONBLOCK, IPPROTO_ICMP);
    if (socket < 0)
        return ICMP_INVALID_HANDLE;
    return reinterpret_cast<IcmpHandle>(static_cast<intptr_t>(socket));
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
    if (requestOptions != nullptr) {
        const int ttl = requestOptions->Ttl;
        if (setsockopt(socket, IPPROTO_IP, IP_TTL, &ttl, sizeof ttl) != 0)
            return 0;
    }

    const icmpecho::EchoIdentity identity{static_cast<std::uint16_t>(getpid() & 0xFFFF),
                                          nextSequence.fetch_add(1)};
    std::uint8_t destinationBytes[4];
    std::memcpy(destinationBytes, &destination, sizeof destinationBytes);

    const Clock::time_point start = Clock::now();
    if (!sendRequest(socket, destination, identity, requestData, requestSize))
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
        const ssize_t received = recv(socket, packet, sizeof packet, 0);
        if (received < 0 && (errno == EAGAIN || errno == EINTR))
            continue;
        if (received < 0)
            return 0;
        const auto answer = icmpecho::matchEchoAnswer(
            std::span<const std::uint8_t>(packet, static_cast<std::size_t>(received)), destinationBytes,
            identity);
        if (answer && answer->data.size() <= requestSize) {
            storeReply(*answer, elapsedMs(start), replyBuffer);
            return 1;
        }
    }
    errno = ETIMEDOUT;
    return 0;
}

}  // extern "C"
