// SPDX-License-Identifier: Apache-2.0
#include "printer_connection.h"

#include "answer_framing.h"
#include "echo_gate.h"
#include "socket_wait.h"
#include "system_error.h"

#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <span>

namespace tglink {

namespace {

using std::chrono::milliseconds;

// Input that is read only to be dropped goes through a scratch buffer of
// this size.
constexpr std::size_t kScratchSize = 8195;
constexpr milliseconds kSendWait{5000};
constexpr milliseconds kReceiveWait{5000};
constexpr milliseconds kCloseWait{20000};
// How long stale input may keep coming before the printer is given up.
constexpr milliseconds kDiscardWait{5000};
// How long a connection attempt may take: the time a connect takes to give up
// on a host that does not answer (three SYN attempts, 3 + 6 + 12 s).
constexpr milliseconds kConnectWait{21000};

bool wouldBlock(int errorNumber) {
    return errorNumber == EAGAIN || errorNumber == EWOULDBLOCK || errorNumber == EINTR;
}

}  // namespace

void PrinterConnection::recordError(int errorNumber) {
    recordSystemError(m_systemError, errorNumber);
}

WaitResult PrinterConnection::awaitSocket(short events, Deadline deadline) {
    const WaitResult result = waitForSocket(m_socket, events, deadline);
    if (result == WaitResult::Failed)
        recordError(errno);
    return result;
}

bool PrinterConnection::open(const PrinterTarget& target) {
    if (!echoTestPasses(target.ipAddress, m_systemError))
        return false;
    // Linux sockets need no socket-layer start-up; the socket is all there is.
    // It stays blocking for the connect; every later receive and send is
    // made without blocking and waits, bounded, in poll() instead.
    m_socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, IPPROTO_TCP);
    if (m_socket < 0) {
        recordError(errno);
        return false;
    }
    if (connectSocket(target))
        return true;
    ::close(m_socket);
    m_socket = -1;
    return false;
}

bool PrinterConnection::connectSocket(const PrinterTarget& target) {
    sockaddr_in printer{};
    printer.sin_family = AF_INET;
    std::memcpy(&printer.sin_addr.s_addr, target.ipAddress, 4);
    printer.sin_port = htons(static_cast<std::uint16_t>(target.port & 0xFFFF));
    // The connect blocks, for at most the connect wait: the send timeout of
    // a blocking socket bounds its connect too.
    const Deadline giveUp = deadlineAfter(kConnectWait);
    const timeval connectWait{std::chrono::duration_cast<std::chrono::seconds>(kConnectWait).count(), 0};
    if (setsockopt(m_socket, SOL_SOCKET, SO_SNDTIMEO, &connectWait, sizeof connectWait) != 0) {
        recordError(errno);
        return false;
    }
    if (::connect(m_socket, reinterpret_cast<const sockaddr*>(&printer), sizeof printer) == 0)
        return true;
    if (errno == EINPROGRESS) {
        recordError(ETIMEDOUT);  // the connect wait ran out
        return false;
    }
    if (errno != EINTR) {
        recordError(errno);
        return false;
    }
    // Interrupted by a signal, the connect goes on by itself; wait for its
    // end in the time left.
    const WaitResult connected = awaitSocket(POLLOUT, giveUp);
    if (connected == WaitResult::TimedOut)
        recordError(ETIMEDOUT);
    if (connected != WaitResult::Ready)
        return false;
    int connectError = 0;
    socklen_t size = sizeof connectError;
    if (getsockopt(m_socket, SOL_SOCKET, SO_ERROR, &connectError, &size) != 0)
        connectError = errno;
    if (connectError != 0) {
        recordError(connectError);
        return false;
    }
    return true;
}

bool PrinterConnection::discardInput() {
    const Deadline giveUp = deadlineAfter(kDiscardWait);
    std::uint8_t scratch[kScratchSize];
    while (std::chrono::steady_clock::now() < giveUp) {
        const WaitResult pending = awaitSocket(POLLIN, deadlineAfter(milliseconds{0}));
        if (pending != WaitResult::Ready)
            return pending == WaitResult::TimedOut;
        const ssize_t received = ::recv(m_socket, scratch, sizeof scratch, MSG_DONTWAIT);
        if (received == 0)
            return false;  // the printer closed the connection
        if (received < 0) {
            if (wouldBlock(errno))
                return true;
            recordError(errno);
            return false;
        }
    }
    return false;  // the printer never stopped sending
}

bool PrinterConnection::send(const std::uint8_t* bytes, std::size_t length) {
    // The socket takes bytes as long as it has room; only when it is full
    // does the send wait, up to 5 s, for it to become writable again. A
    // socket just connected has room, so the first send needs no wait.
    std::size_t sentSoFar = 0;
    while (sentSoFar < length) {
        const ssize_t sent =
            ::send(m_socket, bytes + sentSoFar, length - sentSoFar, MSG_NOSIGNAL | MSG_DONTWAIT);
        if (sent >= 0) {
            sentSoFar += static_cast<std::size_t>(sent);
            continue;
        }
        if (!wouldBlock(errno)) {
            recordError(errno);
            return false;
        }
        if (awaitSocket(POLLOUT, deadlineAfter(kSendWait)) != WaitResult::Ready)
            return false;
    }
    return true;
}

bool PrinterConnection::receiveAnswer(std::uint8_t* answer, std::size_t capacity, std::size_t shortest) {
    std::size_t receivedSoFar = 0;
    while (receivedSoFar < capacity) {
        if (awaitSocket(POLLIN, deadlineAfter(kReceiveWait)) != WaitResult::Ready)
            return false;
        const ssize_t received =
            ::recv(m_socket, answer + receivedSoFar, capacity - receivedSoFar, MSG_DONTWAIT);
        if (received == 0)
            return false;  // the printer closed before the answer was complete
        if (received < 0) {
            if (wouldBlock(errno))
                continue;
            recordError(errno);
            return false;
        }
        receivedSoFar += static_cast<std::size_t>(received);
        switch (classifyAnswer(std::span<const std::uint8_t>(answer, receivedSoFar))) {
            case AnswerFraming::Complete:
                return receivedSoFar >= shortest;
            case AnswerFraming::Malformed:
                return false;
            case AnswerFraming::Incomplete:
                break;
        }
    }
    return false;  // the buffer is full and the answer has not ended
}

bool PrinterConnection::close() {
    bool closedInAgreement = false;
    if (::shutdown(m_socket, SHUT_WR) != 0) {
        recordError(errno);
    } else {
        closedInAgreement = waitForPeerClose();
    }
    const bool socketClosed = ::close(m_socket) == 0;
    if (!socketClosed)
        recordError(errno);
    m_socket = -1;
    // Linux sockets need no socket-layer clean-up after the last socket closes.
    return closedInAgreement && socketClosed;
}

// Drops queued input until the printer's end of the stream arrives.
bool PrinterConnection::waitForPeerClose() {
    const Deadline deadline = deadlineAfter(kCloseWait);
    std::uint8_t scratch[kScratchSize];
    for (;;) {
        if (awaitSocket(POLLIN, deadline) != WaitResult::Ready)
            return false;
        const ssize_t received = ::recv(m_socket, scratch, sizeof scratch, MSG_DONTWAIT);
        if (received == 0)
            return true;
        if (received < 0 && !wouldBlock(errno)) {
            recordError(errno);
            return false;
        }
    }
}

}  // namespace tglink
