// SPDX-License-Identifier: Apache-2.0
#include "raw_client.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>

namespace tgtest {

namespace {

// Builds the message from errno as it is at the moment of the call, so it must be called before
// anything else can change errno.
std::runtime_error failure(const std::string& what) {
    return std::runtime_error(what + ": " + std::strerror(errno));
}

// Opens a stream socket of the given family and connects it to the address, throwing on failure
// and returning the open descriptor on success.
int connected(int family, const sockaddr* address, socklen_t length) {
    const int fd = socket(family, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) {
        throw failure("socket");
    }
    if (connect(fd, address, length) != 0) {
        // The error is built before close() so that the message reports the errno left by connect
        // rather than any errno left by close.
        const auto error = failure("connect");
        close(fd);
        throw error;
    }
    return fd;
}

}  // namespace

// Connects only to the loopback address; the port goes through htons because sockaddr_in holds it
// in network byte order.
RawClient RawClient::tcp(uint16_t port) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return RawClient(connected(AF_INET, reinterpret_cast<const sockaddr*>(&address), sizeof address));
}

RawClient RawClient::unixSocket(const std::string& path) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // The check keeps one byte of sun_path free for the terminating NUL. A path as long as
    // sun_path or longer is refused instead of being cut short.
    if (path.size() >= sizeof address.sun_path) {
        throw std::runtime_error("socket path too long: " + path);
    }
    // Copying size() + 1 bytes includes the terminator from c_str(); the rest of sun_path stays
    // zero from the value initialisation.
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    return RawClient(connected(AF_UNIX, reinterpret_cast<const sockaddr*>(&address), sizeof address));
}

// The source is left with -1 so that its destructor does not close the descriptor the new object
// now owns.
RawClient::RawClient(RawClient&& other) noexcept : m_fd(other.m_fd) {
    other.m_fd = -1;
}

RawClient::~RawClient() {
    if (m_fd >= 0) {
        close(m_fd);
    }
}

void RawClient::send(const Bytes& bytes) {
    size_t sent = 0;
    while (sent < bytes.size()) {
        // send() may write only part of the buffer, so the loop resumes at the first unsent byte.
        // MSG_NOSIGNAL makes a write to a closed peer fail with an error instead of raising
        // SIGPIPE in the test process.
        const ssize_t count = ::send(m_fd, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        if (count < 0) {
            throw failure("send");
        }
        sent += static_cast<size_t>(count);
    }
}

void RawClient::shutdownSending() {
    // Half-closes the connection: the peer sees the end of the stream, and this client can still
    // receive its answer.
    if (shutdown(m_fd, SHUT_WR) != 0) {
        throw failure("shutdown");
    }
}

Bytes RawClient::receiveSome() {
    pollfd entry{m_fd, POLLIN, 0};
    const int ready = poll(&entry, 1, static_cast<int>(kWait.count()));
    // A timeout (0) and a poll error (-1) both end up here with the same message.
    if (ready <= 0) {
        throw std::runtime_error("nothing received within the wait");
    }
    uint8_t buffer[1024];
    // Takes at most 1024 bytes per call. A return of 0 means the end of the stream and gives an
    // empty result, like the reset handled below.
    const ssize_t count = recv(m_fd, buffer, sizeof buffer, 0);
    if (count < 0) {
        if (errno == ECONNRESET) {
            return {};
        }
        throw failure("recv");
    }
    return Bytes(buffer, buffer + count);
}

Bytes RawClient::receiveAnswer() {
    Bytes answer;
    // The check looks only at the last two bytes of everything gathered so far. A terminator split
    // across two receives is still found, but a chunk that carries bytes after a terminator keeps
    // the loop receiving.
    const auto complete = [&answer] {
        const size_t n = answer.size();
        return n >= 2 && ((answer[n - 2] == 0x0D && answer[n - 1] == 0x0A) ||
                          (answer[n - 2] == 0x0A && answer[n - 1] == 0x00));
    };
    while (!complete()) {
        // Each receive may wait up to kWait, so the whole answer can take longer than kWait in
        // total.
        const Bytes more = receiveSome();
        if (more.empty()) {
            throw std::runtime_error("connection closed inside the answer");
        }
        answer.insert(answer.end(), more.begin(), more.end());
    }
    return answer;
}

// Ends only on an empty receive, that is an orderly close or a reset. If kWait passes with no data
// and no close, receiveSome throws.
Bytes RawClient::receiveUntilClosed() {
    Bytes received;
    for (;;) {
        const Bytes more = receiveSome();
        if (more.empty()) {
            return received;
        }
        received.insert(received.end(), more.begin(), more.end());
    }
}

bool RawClient::closedByPeer() {
    pollfd entry{m_fd, POLLIN, 0};
    // A zero timeout makes poll return at once; a socket that is not readable yet counts as still
    // open.
    if (poll(&entry, 1, 0) <= 0) {
        return false;
    }
    uint8_t byte = 0;
    // MSG_PEEK leaves any pending byte in the socket for a later receive. Only a return of 0 (end
    // of stream) or -1 (error) counts as closed.
    return recv(m_fd, &byte, 1, MSG_PEEK | MSG_DONTWAIT) <= 0;
}

Bytes textBytes(const std::string& text) {
    // The characters are copied without a terminating NUL.
    return Bytes(text.begin(), text.end());
}

Bytes concat(std::initializer_list<Bytes> parts) {
    Bytes all;
    for (const Bytes& part : parts) {
        all.insert(all.end(), part.begin(), part.end());
    }
    return all;
}

Bytes statusRequest() {
    // Ends in LF NUL, one of the two endings receiveAnswer accepts.
    return {0x1B, 'W', 'S', 0x0A, 0x00};
}

Bytes parameterRequest() {
    return concat({{0x1B}, textBytes("KVT;Z2;0"), {0x0A, 0x00}});
}

}  // namespace tgtest
