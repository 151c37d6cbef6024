// SPDX-License-Identifier: Apache-2.0
// Connection: one client exchange on a TCP or device socket - the bytes
// received so far (commands, or a print job), the answer parts waiting to go out, and where the
// exchange stands.
#pragma once

#include "answer_shaper.h"
#include "command_parser.h"
#include "printed_pages.h"
#include "stream_intake.h"

#include <chrono>
#include <deque>
#include <memory>
#include <optional>
#include <string>

namespace tgsim {

class Connection {
public:
    using Clock = std::chrono::steady_clock;

    enum class Phase {
        Receiving,   // commands may still come
        Printing,    // a print job's input ended; close once its pages are written
        InputEnded,  // the client shut down its sending side; close once the output is out
        HeldOpen,    // input ended, but the keep-open fault holds the connection
    };

    Connection(int fd, std::string label);
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    int fd() const { return m_fd; }
    const std::string& label() const { return m_label; }
    CommandParser& parser() { return m_parser; }
    StreamIntake& intake() { return m_intake; }
    // The pages of the print job this connection brings, written as it comes
    // (none while the connection brings commands, or the printer keeps no pages).
    std::unique_ptr<PrintJobWriter>& printJob() { return m_printJob; }
    Phase phase() const { return m_phase; }
    void setPhase(Phase phase) { m_phase = phase; }

    // Queues answer parts; each part's pause counts from the part before it
    // (or from `now` for the first one when nothing is queued).
    void queue(const std::vector<AnswerPart>& parts, Clock::time_point now);

    // Sends what is due without blocking. Returns false when the client is
    // gone (the connection is to be closed).
    bool sendDue(Clock::time_point now);

    bool hasOutput() const { return !m_output.empty(); }
    bool outputDue(Clock::time_point now) const;
    std::optional<Clock::time_point> nextDue() const;

private:
    struct Pending {
        Bytes bytes;
        Clock::time_point due;
    };

    int m_fd;
    std::string m_label;
    CommandParser m_parser;
    StreamIntake m_intake;
    std::unique_ptr<PrintJobWriter> m_printJob;
    Phase m_phase = Phase::Receiving;
    std::deque<Pending> m_output;
    size_t m_sentOfFront = 0;
};

}  // namespace tgsim
