// SPDX-License-Identifier: Apache-2.0
#include "sim_process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <stdexcept>

// Passed to posix_spawn so the simulator gets this process's environment.
extern char** environ;

namespace tgtest {

namespace {

using Clock = std::chrono::steady_clock;

// Every error carries the simulator's name, so a failing test's message says where it came from.
std::runtime_error failure(const std::string& what) {
    return std::runtime_error("t410-sim: " + what);
}

std::string afterPrefix(const std::string& line, const std::string& prefix) {
    if (line.rfind(prefix, 0) != 0) {
        throw failure("unexpected line \"" + line + "\", expected \"" + prefix + "...\"");
    }
    return line.substr(prefix.size());
}

bool hasArgument(const std::vector<std::string>& arguments, const std::string& name) {
    return std::find(arguments.begin(), arguments.end(), name) != arguments.end();
}

}  // namespace

std::string SimProcess::programPath() {
    char buffer[4096];
    // readlink writes no terminating null, so the returned length delimits the path.
    const ssize_t length = readlink("/proc/self/exe", buffer, sizeof buffer - 1);
    if (length <= 0) {
        throw failure("cannot find the running test program");
    }
    std::string path(buffer, static_cast<size_t>(length));
    // Keeps everything up to and including the last slash, then appends the simulator's name.
    return path.substr(0, path.rfind('/') + 1) + "t410-sim";
}

SimProcess::SimProcess(std::vector<std::string> arguments, SimLog log) {
    // Control lines and replies travel over the pipes, so the option is added once when the caller
    // left it out.
    if (!hasArgument(arguments, "--control-stdin")) {
        arguments.emplace_back("--control-stdin");
    }
    const std::string program = programPath();
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(program.c_str()));
    // argv points into `arguments`, which is not resized afterwards, so these pointers stay valid
    // through the spawn and the later scan.
    for (std::string& argument : arguments) {
        argv.push_back(argument.data());
    }
    argv.push_back(nullptr);

    int toChild[2];
    int fromChild[2];
    // O_CLOEXEC keeps every pipe end out of the child; the dup2 actions give it unflagged copies
    // as stdin and stdout only.
    if (pipe2(toChild, O_CLOEXEC) != 0) {
        throw failure(std::string("pipe: ") + std::strerror(errno));
    }
    if (pipe2(fromChild, O_CLOEXEC) != 0) {
        // errno is saved before the closes can overwrite it.
        const int error = errno;
        close(toChild[0]);
        close(toChild[1]);
        throw failure(std::string("pipe: ") + std::strerror(error));
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, toChild[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, fromChild[1], STDOUT_FILENO);
    // With SimLog::Inherited no action is added, so the child writes to this process's standard
    // error.
    if (log == SimLog::Discarded) {
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    }
    const int spawnError = posix_spawn(&m_pid, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent drops the child's ends so that the simulator's exit shows as EOF on m_stdout and
    // closing m_stdin ends its input.
    close(toChild[0]);
    close(fromChild[1]);
    m_stdin = toChild[1];
    m_stdout = fromChild[0];
    // The destructor does not run for a throwing constructor, so the pipes are closed here.
    if (spawnError != 0) {
        m_pid = -1;
        close(m_stdin);
        close(m_stdout);
        throw failure("cannot start " + program + ": " + std::strerror(spawnError));
    }

    try {
        const std::string endpoint = afterPrefix(readLine(kWait), "listening on ");
        const size_t colon = endpoint.rfind(':');
        // stol throws on a non-numeric port; the catch below handles that too.
        const long port = colon == std::string::npos ? 0 : std::stol(endpoint.substr(colon + 1));
        if (port <= 0 || port > 65535) {
            throw failure("no port in \"" + endpoint + "\"");
        }
        m_port = static_cast<uint16_t>(port);
        // Both "--device PATH" and "--device=PATH" count; only then does the simulator print the
        // device line, read second.
        const bool withDevice = std::any_of(arguments.begin(), arguments.end(), [](const std::string& a) {
            return a == "--device" || a.rfind("--device=", 0) == 0;
        });
        if (withDevice) {
            m_devicePath = afterPrefix(readLine(kWait), "device unix:");
        }
    } catch (...) {
        stop();
        throw;
    }
}

SimProcess::~SimProcess() {
    stop();
}

std::string SimProcess::readLine(std::chrono::milliseconds wait) {
    const Clock::time_point deadline = Clock::now() + wait;
    for (;;) {
        // Buffered lines are returned first; bytes after the newline stay in m_pending for the
        // next call, so one read may serve several lines.
        const size_t newline = m_pending.find('\n');
        if (newline != std::string::npos) {
            std::string line = m_pending.substr(0, newline);
            m_pending.erase(0, newline + 1);
            return line;
        }
        // The deadline is absolute, so repeated partial reads cannot stretch the total wait beyond
        // `wait`.
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        if (left.count() <= 0) {
            throw failure("no line within " + std::to_string(wait.count()) + " ms");
        }
        pollfd entry{m_stdout, POLLIN, 0};
        const int ready = poll(&entry, 1, static_cast<int>(left.count()));
        if (ready < 0 && errno != EINTR) {
            throw failure(std::string("poll: ") + std::strerror(errno));
        }
        // A timeout or an interrupted poll goes back to the deadline check, which throws once time
        // is up.
        if (ready <= 0) {
            continue;
        }
        char buffer[512];
        const ssize_t count = read(m_stdout, buffer, sizeof buffer);
        // The simulator closed its output before finishing a line.
        if (count == 0) {
            throw failure("output ended before a full line");
        }
        if (count < 0) {
            if (errno == EINTR) {
                continue;
            }
            throw failure(std::string("read: ") + std::strerror(errno));
        }
        m_pending.append(buffer, static_cast<size_t>(count));
    }
}

void SimProcess::writeAll(const std::string& text) {
    // A simulator that has already ended must fail the test, not kill it
    // with SIGPIPE: block the signal for this thread while writing and drop
    // a SIGPIPE raised here before unblocking.
    sigset_t pipeOnly;
    sigset_t previous;
    sigemptyset(&pipeOnly);
    sigaddset(&pipeOnly, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &pipeOnly, &previous);
    size_t written = 0;
    int error = 0;
    while (written < text.size()) {
        const ssize_t count = write(m_stdin, text.data() + written, text.size() - written);
        if (count < 0) {
            if (errno == EINTR) {
                continue;
            }
            error = errno;
            break;
        }
        written += static_cast<size_t>(count);
    }
    if (error == EPIPE) {
        const timespec noWait{0, 0};
        // A zero timeout takes the pending SIGPIPE if there is one and returns at once.
        sigtimedwait(&pipeOnly, nullptr, &noWait);
    }
    // Restores the caller's whole mask rather than simply unblocking SIGPIPE.
    pthread_sigmask(SIG_SETMASK, &previous, nullptr);
    if (error != 0) {
        throw failure(std::string("write control line: ") + std::strerror(error));
    }
}

std::string SimProcess::control(const std::string& line) {
    // The reply is awaited for kWait, 10 s; the caller sees it without its newline.
    writeAll(line + "\n");
    return readLine(kWait);
}

int SimProcess::stop() {
    // The destructor's call after an explicit stop returns the saved status without closing the
    // descriptors again.
    if (m_stopped) {
        return m_waitStatus;
    }
    m_stopped = true;
    close(m_stdin);
    if (m_pid > 0) {
        // The simulator ends on stdin EOF; its output pipe reaches EOF when it
        // has exited. Wait for that, bounded, and kill it otherwise.
        const Clock::time_point deadline = Clock::now() + kWait;
        bool ended = false;
        while (!ended) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
            if (left.count() <= 0) {
                break;
            }
            pollfd entry{m_stdout, POLLIN, 0};
            // Output read here is discarded; only a read of 0 (EOF) or an error marks the
            // simulator ended.
            if (poll(&entry, 1, static_cast<int>(left.count())) > 0) {
                char buffer[512];
                ended = read(m_stdout, buffer, sizeof buffer) <= 0;
            }
        }
        // A child already exited is reaped here; otherwise it is killed only when its pipe never
        // closed, and then reaped with a blocking wait.
        if (waitpid(m_pid, &m_waitStatus, WNOHANG) != m_pid) {
            if (!ended) {
                kill(m_pid, SIGKILL);
            }
            waitpid(m_pid, &m_waitStatus, 0);
        }
    }
    close(m_stdout);
    return m_waitStatus;
}

}  // namespace tgtest
