// SPDX-License-Identifier: Apache-2.0
#include "connection.h"

#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>

namespace tgsim {

// The connection takes the descriptor over, and the destructor closes it.
Connection::Connection(int fd, std::string label) : m_fd(fd), m_label(std::move(label)) {}

Connection::~Connection() {
    close(m_fd);
}

void Connection::queue(const std::vector<AnswerPart>& parts, Clock::time_point now) {
    // New parts are timed from the last queued part, not from now, so pauses add up. If the queue
    // ends at t+100, a split answer is due at t+100 and t+200.
    Clock::time_point due = m_output.empty() ? now : m_output.back().due;
    for (const AnswerPart& part : parts) {
        due += part.pauseBefore;
        m_output.push_back({part.bytes, due});
    }
}

bool Connection::outputDue(Clock::time_point now) const {
    return !m_output.empty() && m_output.front().due <= now;
}

std::optional<Connection::Clock::time_point> Connection::nextDue() const {
    if (m_output.empty()) {
        return std::nullopt;
    }
    return m_output.front().due;
}

bool Connection::sendDue(Clock::time_point now) {
    while (outputDue(now)) {
        const Bytes& bytes = m_output.front().bytes;
        // m_sentOfFront resumes a part that an earlier short send left unfinished. MSG_NOSIGNAL
        // keeps a closed peer from raising SIGPIPE, and MSG_DONTWAIT keeps the call from blocking.
        const ssize_t count = send(m_fd, bytes.data() + m_sentOfFront, bytes.size() - m_sentOfFront,
                                   MSG_NOSIGNAL | MSG_DONTWAIT);
        if (count < 0) {
            if (errno == EINTR) {
                continue;
            }
            // A full socket returns true and leaves the rest queued for a later call. Any other
            // error returns false.
            return errno == EAGAIN || errno == EWOULDBLOCK;
        }
        m_sentOfFront += static_cast<size_t>(count);
        if (m_sentOfFront == bytes.size()) {
            m_output.pop_front();
            m_sentOfFront = 0;
        }
    }
    // Reached once nothing more is due yet.
    return true;
}

}  // namespace tgsim
