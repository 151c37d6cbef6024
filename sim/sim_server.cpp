// SPDX-License-Identifier: Apache-2.0
#include "sim_server.h"

#include "control_line.h"
#include "display_text.h"
#include "listeners.h"
#include "printed_pages.h"
#include "sim_log.h"

#include <poll.h>
#include <signal.h>
#include <sys/signalfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace tgsim {

namespace {

// With kChunksPerRound, one connection is read for at most 16 * 4096 = 64 KiB per round.
constexpr size_t kReceiveChunk = 4096;
constexpr size_t kChunksPerRound = 16;
// Control input with no newline in more than this many bytes is thrown away.
constexpr size_t kMaxControlLine = 1024;
// A print job's bytes received ahead of printing: beyond this the printer
// reads no more from that connection until it has printed them.
constexpr size_t kMaxPendingJobBytes = size_t{256} << 10;
// Dots printed per connection and round of the event loop, so that a large
// page never holds up the other connections for long.
constexpr size_t kDotsPerRound = size_t{1} << 20;

// A line on stdout, escaped like the log: replies quote what a client sent.
void printLine(const std::string& line) {
    // Flushed at once, so a program reading stdout sees each reply line as soon as it is printed.
    const std::string shown = tgtext::displayText(line) + "\n";
    std::fwrite(shown.data(), 1, shown.size(), stdout);
    std::fflush(stdout);
}

// Items without a kind are named "bytes"; the text gives the item's byte count, then its bytes in
// hex.
std::string itemText(const ParsedItem& item) {
    const std::string name = item.kind ? std::string(layoutOf(*item.kind).name) : "bytes";
    return name + " [" + std::to_string(item.bytes.size()) + "] " + hexText(item.bytes);
}

}  // namespace

SimServer::SimServer(const SimOptions& options, PrinterSimulator simulator, std::optional<StateStore> store)
    : m_simulator(std::move(simulator)),
      m_store(std::move(store)),
      m_controlStdin(options.controlStdin),
      m_printDir(options.printDir) {
    // SIGTERM and SIGINT are blocked before the signalfd is made, so they arrive only through it,
    // read in run, instead of ending the process at once.
    sigset_t termination;
    sigemptyset(&termination);
    sigaddset(&termination, SIGTERM);
    sigaddset(&termination, SIGINT);
    sigprocmask(SIG_BLOCK, &termination, nullptr);
    m_signals = signalfd(-1, &termination, SFD_NONBLOCK | SFD_CLOEXEC);
    if (m_signals < 0) {
        throw std::system_error(errno, std::generic_category(), "signalfd");
    }
    // Checked before any listener is opened, so a bad folder ends startup without leaving a socket
    // behind.
    if (!m_printDir.empty() && !std::filesystem::is_directory(m_printDir)) {
        throw std::system_error(ENOTDIR, std::generic_category(), "--print-dir " + m_printDir);
    }
    uint16_t port = 0;
    // port receives the port actually bound, which is the system's choice when the option is 0; it
    // is printed so a caller can learn it.
    m_tcpListener = openTcpListener(options.listenAddress, options.port, port);
    if (!options.devicePath.empty()) {
        m_deviceListener = openDeviceListener(options.devicePath);
        m_devicePath = options.devicePath;
    }
    printLine("listening on " + options.listenAddress + ":" + std::to_string(port));
    if (!m_devicePath.empty()) {
        printLine("device unix:" + m_devicePath);
    }
    simLog("faults: " + faultListText(m_simulator.faults()));
}

// Connections go first, then the listeners; the device socket's file is unlinked so a later start
// can bind the same path.
SimServer::~SimServer() {
    m_connections.clear();
    if (m_deviceListener >= 0) {
        close(m_deviceListener);
        unlink(m_devicePath.c_str());
    }
    if (m_tcpListener >= 0) {
        close(m_tcpListener);
    }
    if (m_signals >= 0) {
        close(m_signals);
    }
}

// Each round rebuilds the poll list: four fixed slots, then one per connection in m_connections
// order, so slot 4 + i belongs to m_connections[i]. The round then reads, prints and removes
// finished connections, in that order.
int SimServer::run() {
    while (!m_quit) {
        std::vector<pollfd> fds;
        fds.push_back({m_signals, POLLIN, 0});
        fds.push_back({m_tcpListener, POLLIN, 0});
        fds.push_back({m_deviceListener, POLLIN, 0});  // a negative fd is skipped by poll
        fds.push_back({m_controlStdin ? STDIN_FILENO : -1, POLLIN, 0});
        constexpr size_t kFirstConnection = 4;
        const auto now = Connection::Clock::now();
        for (const auto& connection : m_connections) {
            short events = 0;
            // Reading stops while 256 KiB of print job wait, so a fast client is held back by the
            // socket until printing catches up.
            if (connection->phase() == Connection::Phase::Receiving &&
                connection->intake().job().size() < kMaxPendingJobBytes) {
                events |= POLLIN;
            }
            if (connection->outputDue(now)) {
                events |= POLLOUT;
            }
            fds.push_back({connection->fd(), events, 0});
        }
        if (poll(fds.data(), fds.size(), pollTimeout(now)) < 0) {
            if (errno == EINTR) {
                continue;
            }
            simLog(std::string("poll failed: ") + std::strerror(errno));
            return 1;
        }
        if (fds[0].revents != 0) {
            signalfd_siginfo signal{};
            // A short read is ignored and the signal is not acted on.
            if (read(m_signals, &signal, sizeof signal) == static_cast<ssize_t>(sizeof signal)) {
                simLog(std::string("ending on ") + strsignal(static_cast<int>(signal.ssi_signo)));
                m_quit = true;
            }
        }
        if (fds[1].revents != 0) {
            acceptFrom(m_tcpListener, "tcp");
        }
        if (fds[2].revents != 0) {
            acceptFrom(m_deviceListener, "device");
        }
        if (fds[3].revents != 0) {
            readControlInput();
        }
        // Connections accepted above come after the polled ones and wait for the next round.
        const size_t polled = fds.size() - kFirstConnection;
        // polled is computed before new connections were appended, so indices still match the poll
        // slots.
        for (size_t i = 0; i < polled; ++i) {
            Connection& connection = *m_connections[i];
            const pollfd& polledFd = fds[kFirstConnection + i];
            const short revents = polledFd.revents;
            // A client may write the rest of its job into the socket and close while the
            // printer has paused reading to print what it holds: those bytes are read once
            // it reads again, so the hang-up alone does not end the job.
            const bool restOfJobWaits =
                !(polledFd.events & POLLIN) && !(revents & POLLERR) && hasPrintingToDo(connection);
            // Readable input is handled first, even with a hang-up, so a client's last bytes are
            // read until recv returns 0.
            if (revents & POLLIN) {
                receive(connection);
            } else if ((revents & (POLLERR | POLLHUP)) && !restOfJobWaits) {
                simLog(connection.label() + " dropped by the client");
                connection.setPhase(Connection::Phase::InputEnded);
            }
        }
        // Every connection gets one round of printing, including those that hit the budget last
        // round.
        for (const auto& connection : m_connections) {
            printSome(*connection);
        }
        const auto sendTime = Connection::Clock::now();
        // A connection is removed when its output can no longer be sent, or when its input has
        // ended and no output is left. Held-open connections stay until released.
        std::erase_if(m_connections, [&](const std::unique_ptr<Connection>& connection) {
            if (!connection->sendDue(sendTime)) {
                simLog(connection->label() + " closed: the client is gone");
                return true;
            }
            if (connection->phase() == Connection::Phase::InputEnded && !connection->hasOutput()) {
                simLog(connection->label() + " closed");
                return true;
            }
            return false;
        });
    }
    // State is saved on every way out of the loop that returns 0.
    saveState();
    return 0;
}

// Returns 0 while any connection has printing to do, so the loop keeps printing without waiting;
// returns -1 when nothing is due, so poll waits for an event; otherwise returns the time to the
// earliest due output.
int SimServer::pollTimeout(Connection::Clock::time_point now) const {
    std::optional<Connection::Clock::time_point> earliest;
    for (const auto& connection : m_connections) {
        if (hasPrintingToDo(*connection)) {
            return 0;
        }
        const auto due = connection->nextDue();
        if (due && *due > now && (!earliest || *due < *earliest)) {
            earliest = due;
        }
    }
    if (!earliest) {
        return -1;
    }
    // Round up so that the part is due when poll returns.
    return static_cast<int>(std::chrono::ceil<std::chrono::milliseconds>(*earliest - now).count());
}

// Accepts until accept4 fails, for example with EAGAIN once no connection waits; those ordinary
// failures are not logged.
void SimServer::acceptFrom(int listener, const char* kind) {
    for (;;) {
        const int fd = accept4(listener, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (fd < 0) {
            if (errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR) {
                simLog(std::string(kind) + " accept failed: " + std::strerror(errno));
            }
            return;
        }
        auto connection =
            std::make_unique<Connection>(fd, std::string(kind) + "#" + std::to_string(++m_connectionCount));
        // Under close-at-once the new connection is not kept, so it goes away at the end of this
        // iteration.
        if (m_simulator.hasFault(Fault::CloseAtOnce)) {
            simLog(connection->label() + " accepted and closed at once (close-at-once)");
            continue;
        }
        simLog(connection->label() + " accepted");
        const Bytes greeting = m_simulator.greeting();
        if (!greeting.empty()) {
            simLog(connection->label() + " unsolicited bytes " + hexText(greeting));
            // The greeting is queued with zero delay, before any command arrives.
            connection->queue({{greeting, std::chrono::milliseconds{0}}}, Connection::Clock::now());
        }
        m_connections.push_back(std::move(connection));
    }
}

// Reads up to kChunksPerRound chunks. recv returning 0 (the client closed) or a hard error both
// lead to end-of-input handling below, while EAGAIN just waits for the next round.
void SimServer::receive(Connection& connection) {
    uint8_t buffer[kReceiveChunk];
    for (size_t chunk = 0;; ++chunk) {
        if (chunk == kChunksPerRound) {
            return;  // more in the next round, so that one client cannot hold up the others
        }
        const ssize_t count = recv(connection.fd(), buffer, sizeof buffer, MSG_DONTWAIT);
        if (count > 0) {
            take(connection, buffer, static_cast<size_t>(count));
            continue;
        }
        if (count == 0) {
            break;
        }
        if (errno == EINTR) {
            // An interrupted recv does not count against the chunk limit; at chunk 0 the unsigned
            // decrement wraps and the loop's ++ brings it back to 0.
            --chunk;
            continue;
        }
        if (errno == EAGAIN || errno == EWOULDBLOCK) {
            return;
        }
        simLog(connection.label() + " receive failed: " + std::strerror(errno));
        break;
    }
    // Bytes the intake still holds at end of input go through the same path as received bytes.
    const Bytes held = connection.intake().finish();
    take(connection, held.data(), held.size());
    // A print job cannot end here: printSome ends the input only once every job byte is printed.
    if (connection.intake().kind() == StreamIntake::Kind::PrintJob) {
        connection.setPhase(Connection::Phase::Printing);  // ends once the pages are written
        return;
    }
    // The parser's leftovers, such as an item cut off by the close, are logged before input ends.
    handle(connection, connection.parser().finish());
    endInput(connection);
}

// Under keep-open, the connection is held, and so is not removed, until a control line clears the
// faults.
void SimServer::endInput(Connection& connection) {
    if (m_simulator.hasFault(Fault::KeepOpen)) {
        simLog(connection.label() + " input ended; held open (keep-open)");
        connection.setPhase(Connection::Phase::HeldOpen);
    } else {
        simLog(connection.label() + " input ended");
        connection.setPhase(Connection::Phase::InputEnded);
    }
}

// The intake splits command bytes from print-job bytes; commands are parsed and answered at once.
// A writer is made the first time the intake counts the stream as a print job, and only when
// --print-dir is set.
void SimServer::take(Connection& connection, const uint8_t* data, size_t size) {
    const Bytes commands = connection.intake().take(data, size);
    if (!commands.empty()) {
        handle(connection, connection.parser().feed(commands.data(), commands.size()));
    }
    if (connection.intake().kind() == StreamIntake::Kind::PrintJob && !connection.printJob() &&
        !m_printDir.empty()) {
        connection.printJob() = std::make_unique<PrintJobWriter>(m_printDir);
    }
}

// True while a job's input has ended but is unprinted, or while a live writer has bytes held or
// lines waiting. run uses this to keep a hung-up socket and pollTimeout uses it to avoid waiting.
bool SimServer::hasPrintingToDo(Connection& connection) const {
    if (connection.phase() == Connection::Phase::Printing) {
        return true;
    }
    const auto& job = connection.printJob();
    return job && !job->failed() && (!connection.intake().job().empty() || job->linesWaiting());
}

// Feeds the writer up to 1048576 / 20000 = 52 lines per round, dropping the bytes it took. Without
// a writer, or after it fails, all held job bytes are dropped, so reading never stalls on them.
void SimServer::printSome(Connection& connection) {
    if (connection.intake().kind() != StreamIntake::Kind::PrintJob) {
        return;
    }
    StreamIntake& intake = connection.intake();
    std::unique_ptr<PrintJobWriter>& job = connection.printJob();
    if (job && !job->failed()) {
        size_t lines = std::max<size_t>(1, kDotsPerRound / kMaxPageSide);
        const size_t taken = job->take(intake.job().data(), intake.job().size(), lines);
        intake.dropJobBytes(taken);
    }
    if (!job || job->failed()) {
        intake.dropJobBytes(intake.job().size());  // not printed: nothing to keep
    }
    // The job is finished only after its input ended, every held byte was taken, and no decoded
    // line waits.
    if (connection.phase() == Connection::Phase::Printing && intake.job().empty() &&
        !(job && job->linesWaiting())) {
        print(connection);
        endInput(connection);
    }
}

// Without --print-dir only the size is logged. Otherwise the writer is finished and released, each
// page written is logged, and a cut-off job is reported instead of the writer's own failure text.
void SimServer::print(Connection& connection) {
    const std::string received = "print job of " + std::to_string(connection.intake().jobSize()) + " bytes";
    if (m_printDir.empty()) {
        simLog(connection.label() + " " + received + " discarded (no --print-dir)");
        return;
    }
    const PrintOutcome outcome = connection.printJob()->finish();
    connection.printJob().reset();
    for (const PrintedPage& page : outcome.pages) {
        simLog(connection.label() + " printed " + std::to_string(page.width) + " x " +
               std::to_string(page.height) + " dots at " + std::to_string(page.dotsPerInch) +
               " dpi: " + page.path);
    }
    if (connection.intake().jobTooLong()) {
        simLog(connection.label() + " " + received + " cut off: longer than the printer takes (" +
               std::to_string(StreamIntake::kMaxJobSize) + " bytes)");
    } else if (!outcome.failure.empty()) {
        simLog(connection.label() + " " + received + ": " + outcome.failure);
    }
}

// Unknown, malformed and incomplete items are only logged. Each command goes to the simulator, and
// its answer is queued in arrival order; the state is saved after every command that changed it.
void SimServer::handle(Connection& connection, const std::vector<ParsedItem>& items) {
    for (const ParsedItem& item : items) {
        switch (item.type) {
            case ParsedItem::Type::Unknown:
                simLog(connection.label() + " skipped unknown " + itemText(item));
                continue;
            case ParsedItem::Type::Malformed:
                simLog(connection.label() + " skipped malformed " + itemText(item) + " (no LF at its end)");
                continue;
            case ParsedItem::Type::Incomplete:
                simLog(connection.label() + " dropped incomplete " + itemText(item));
                continue;
            case ParsedItem::Type::Command:
                break;
        }
        const CommandOutcome outcome = m_simulator.handle(*item.kind, item.bytes);
        std::string line = connection.label() + " " + itemText(item) + ": " + outcome.note;
        const bool isRead =
            *item.kind == CommandKind::StatusRequest || *item.kind == CommandKind::ParameterRequest;
        // A read command with an empty answer is logged as the no-answer fault.
        if (isRead && outcome.answer.empty()) {
            line += "; no answer (no-answer)";
        } else if (!outcome.answer.empty()) {
            size_t size = 0;
            for (const AnswerPart& part : outcome.answer) {
                size += part.bytes.size();
            }
            line += "; answer " + std::to_string(size) + " bytes in " +
                    std::to_string(outcome.answer.size()) + (outcome.answer.size() == 1 ? " part" : " parts");
        }
        simLog(line);
        connection.queue(outcome.answer, Connection::Clock::now());
        if (outcome.stateChanged) {
            saveState();
        }
    }
}

// Takes one read of up to 512 bytes per round and runs each complete line; an unfinished line
// waits in m_controlPending. End of input or a read error ends the program.
void SimServer::readControlInput() {
    char buffer[512];
    const ssize_t count = read(STDIN_FILENO, buffer, sizeof buffer);
    if (count < 0 && errno == EINTR) {
        return;
    }
    if (count <= 0) {
        simLog("control input ended");
        m_quit = true;
        return;
    }
    m_controlPending.append(buffer, static_cast<size_t>(count));
    size_t newline = 0;
    while ((newline = m_controlPending.find('\n')) != std::string::npos) {
        const std::string line = m_controlPending.substr(0, newline);
        m_controlPending.erase(0, newline + 1);
        const ControlResult result = applyControlLine(line, m_simulator);
        simLog("control \"" + line + "\": " + result.reply);
        printLine(result.reply);
        if (result.stateChanged) {
            saveState();
        }
        if (result.faultsCleared) {
            releaseHeldConnections();
        }
        // quit only ever turns on, and later lines already in the buffer still run.
        m_quit = m_quit || result.quit;
    }
    // The length is checked only after complete lines are taken out, so only a line with no
    // newline can trip it.
    if (m_controlPending.size() > kMaxControlLine) {
        m_controlPending.clear();
        printLine("error: control line too long");
    }
}

// Moving held connections to InputEnded lets the removal step close them once their output is
// sent.
void SimServer::releaseHeldConnections() {
    for (const auto& connection : m_connections) {
        if (connection->phase() == Connection::Phase::HeldOpen) {
            connection->setPhase(Connection::Phase::InputEnded);
        }
    }
}

// Does nothing without a store; a failed save is only logged and the simulator runs on.
void SimServer::saveState() {
    if (!m_store) {
        return;
    }
    const std::string failure = m_store->save(m_simulator.state());
    if (!failure.empty()) {
        simLog(failure);
    }
}

}  // namespace tgsim
