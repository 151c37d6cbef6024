// SPDX-License-Identifier: Apache-2.0
// Raw TCP and Unix stream sockets: connect, write the document, shut down
// the sending side, then read the reply (or wait for the peer to close)
// until the peer closes or the deadline passes.
#include "document_delivery.h"
#include "file_descriptor.h"

#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>

#include <cerrno>
#include <cstring>
#include <string>

namespace spool {
namespace {

// The socket is nonblocking, so connect usually fails with EINPROGRESS, and an interrupted connect
// goes on in the background. Both cases wait for writability until the deadline, and a nonzero
// wait result is passed on. The outcome of the connect itself then comes from SO_ERROR. Returns 0
// or an errno value.
int connectBefore(int fd, const sockaddr* address, socklen_t length, Deadline deadline) {
    if (::connect(fd, address, length) == 0)
        return 0;
    if (errno != EINPROGRESS && errno != EINTR)
        return errno;
    if (int result = waitUntilReady(fd, POLLOUT, deadline))
        return result;
    int error = 0;
    socklen_t size = sizeof error;
    if (::getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &size) != 0)
        return errno;
    return error;
}

int connectUnix(const PortTarget& target, Deadline deadline, FileDescriptor& socketFd) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // address was value-initialised, so sun_path stays NUL-terminated after the copy. The full
    // struct size is passed as the address length.
    std::memcpy(address.sun_path, target.path.data(), target.path.size());  // length checked when parsed
    socketFd = FileDescriptor(::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
    if (!socketFd.valid())
        return errno;
    return connectBefore(socketFd.get(), reinterpret_cast<const sockaddr*>(&address), sizeof address,
                         deadline);
}

int connectTcp(const PortTarget& target, Deadline deadline, FileDescriptor& socketFd) {
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* addresses = nullptr;
    const std::string service = std::to_string(target.port);
    // getaddrinfo returns its own EAI_ codes, not errno values. Only EAI_SYSTEM carries an errno;
    // every other resolution failure is reported as EHOSTUNREACH.
    if (const int failure = ::getaddrinfo(target.host.c_str(), service.c_str(), &hints, &addresses)) {
        return failure == EAI_SYSTEM ? errno : EHOSTUNREACH;
    }
    int result = EHOSTUNREACH;
    // Each resolved address is tried in turn, and assigning to socketFd replaces the previous
    // attempt's socket. result keeps the last failure, or EHOSTUNREACH when the list is empty.
    for (const addrinfo* address = addresses; address; address = address->ai_next) {
        socketFd = FileDescriptor(::socket(
            address->ai_family, address->ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC, address->ai_protocol));
        if (!socketFd.valid()) {
            result = errno;
            continue;
        }
        result = connectBefore(socketFd.get(), address->ai_addr, address->ai_addrlen, deadline);
        if (result == 0)
            break;
    }
    ::freeaddrinfo(addresses);
    return result;
}

}  // namespace

DeliveryOutcome deliverToSocket(const PortTarget& target, const std::vector<std::uint8_t>& document,
                                const DeliveryPlan& plan) {
    DeliveryOutcome outcome;
    FileDescriptor socketFd;
    // Connecting uses the write deadline, so the connect and the write share one time budget that
    // counts from the document's end.
    outcome.error = target.kind == PortTarget::Kind::Unix ? connectUnix(target, plan.writeDeadline, socketFd)
                                                          : connectTcp(target, plan.writeDeadline, socketFd);
    if (outcome.error)
        return outcome;
    outcome.error =
        writeAllBefore(socketFd.get(), document.data(), document.size(), plan.writeDeadline, plan.stallWait);
    if (outcome.error)
        return outcome;
    // Shutting down only the sending side tells the peer that the document is complete, while the
    // socket can still receive the reply.
    if (::shutdown(socketFd.get(), SHUT_WR) != 0) {
        outcome.error = errno;
        return outcome;
    }
    // Only a reading document keeps its reply and reports read errors. Otherwise the peer's data
    // is read and discarded for at most closeWait, and that read's result is ignored.
    if (plan.wantReply) {
        outcome.error = readUntilClosed(socketFd.get(), plan.replyDeadline, kReplyCapacity, outcome.reply);
    } else {
        std::vector<std::uint8_t> discarded;
        readUntilClosed(socketFd.get(), std::chrono::steady_clock::now() + plan.closeWait, kReplyCapacity,
                        discarded);
    }
    return outcome;
}

}  // namespace spool
