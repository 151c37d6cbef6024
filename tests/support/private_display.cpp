// SPDX-License-Identifier: Apache-2.0
#include "private_display.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <string>

namespace tgtest {
namespace {

// Bounds how long readDisplayNumber waits for the server to report its display number, counted
// from the start of that wait.
constexpr auto kStartWait = std::chrono::seconds(20);
// 100 turns of 20 ms give the server two seconds to end after SIGTERM before SIGKILL.
constexpr int kEndWaitTurns = 100;  // of 20 ms each

// Reads the display number the server writes once it accepts clients;
// -1 when it ends or says nothing in time.
int readDisplayNumber(int fd) {
    std::string text;
    const auto deadline = std::chrono::steady_clock::now() + kStartWait;
    while (std::chrono::steady_clock::now() < deadline) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        pollfd wait{fd, POLLIN, 0};
        // The timeout is the time left plus 1 ms, so a remainder truncated to 0 ms still blocks
        // briefly instead of spinning; a timeout (0) or an error ends the wait with -1.
        if (poll(&wait, 1, static_cast<int>(left.count()) + 1) <= 0) {
            return -1;
        }
        char buffer[32];
        const ssize_t got = read(fd, buffer, sizeof buffer);
        // End of file means the server exited, or failed to exec, before naming a display.
        if (got <= 0) {
            return -1;
        }
        text.append(buffer, static_cast<std::size_t>(got));
        // The number counts only once its newline arrives, since it may come in pieces: "9" then
        // "9\n" accumulate to "99\n", which atoi reads as 99.
        if (text.find('\n') != std::string::npos) {
            return std::atoi(text.c_str());
        }
    }
    return -1;
}

}  // namespace

PrivateDisplay::PrivateDisplay() {
    int fds[2];
    // O_CLOEXEC keeps both ends out of the Xvfb image; the child's dup2 copy as descriptor 3 does
    // not carry the flag.
    if (pipe2(fds, O_CLOEXEC) != 0) {
        m_reason = "no pipe for the X server";
        return;
    }
    const pid_t child = fork();
    if (child == 0) {
        // The server writes to the pipe's write end, kept open across exec.
        dup2(fds[1], 3);
        const int devNull = open("/dev/null", O_RDWR);
        dup2(devNull, STDOUT_FILENO);
        dup2(devNull, STDERR_FILENO);
        // -displayfd 3 names the descriptor set up above, and -nolisten tcp keeps the server off
        // the network.
        execlp("Xvfb", "Xvfb", "-displayfd", "3", "-screen", "0", "1024x768x24", "-nolisten", "tcp",
               static_cast<char*>(nullptr));
        // Reached only when exec fails, e.g. Xvfb not on PATH; the parent then sees end of file.
        _exit(127);
    }
    // Without this close, the parent's own write end would keep the pipe open and end of file
    // would never arrive.
    close(fds[1]);
    if (child < 0) {
        close(fds[0]);
        m_reason = "cannot start the X server";
        return;
    }
    const int number = readDisplayNumber(fds[0]);
    close(fds[0]);
    if (number < 0) {
        // A silent server may still be running, so it is killed and reaped before giving up.
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        m_reason = "Xvfb is not installed or did not start";
        return;
    }
    m_pid = child;
    std::string display(1, ':');
    display += std::to_string(number);
    // Set only after a number arrived: 5 gives DISPLAY=:5 for this process and the children it
    // starts.
    setenv("DISPLAY", display.c_str(), 1);
    setenv("QT_QPA_PLATFORM", "xcb", 1);
}

PrivateDisplay::~PrivateDisplay() {
    if (m_pid <= 0) {
        return;
    }
    kill(m_pid, SIGTERM);
    for (int turn = 0; turn < kEndWaitTurns; ++turn) {
        if (waitpid(m_pid, nullptr, WNOHANG) == m_pid) {
            return;
        }
        poll(nullptr, 0, 20);
    }
    kill(m_pid, SIGKILL);
    waitpid(m_pid, nullptr, 0);
}

}  // namespace tgtest
