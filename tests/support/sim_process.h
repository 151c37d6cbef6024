// SPDX-License-Identifier: Apache-2.0
// SimProcess: runs the printer simulator t410-sim for one test.
//
// The simulator is started from the folder of the running test program
// (build/bin) with the given arguments plus --control-stdin, on 127.0.0.1 and
// port 0 unless the arguments say otherwise. The constructor waits (bounded)
// for the "listening on ADDR:PORT" line, and for the "device unix:PATH" line
// when --device was given; it throws std::runtime_error if the simulator does
// not start. The destructor closes the simulator's stdin, which ends it, waits
// a bounded time and kills it if it is still running. The simulator's log
// (its standard error) goes to the test's standard error, or nowhere for a
// benchmark that keeps its figures readable (SimLog::Discarded).
#pragma once

#include <sys/types.h>

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

namespace tgtest {

// Where the simulator's log goes.
enum class SimLog {
    Inherited,  // the running program's standard error
    Discarded,  // nowhere
};

class SimProcess {
public:
    explicit SimProcess(std::vector<std::string> arguments = {}, SimLog log = SimLog::Inherited);
    ~SimProcess();
    SimProcess(const SimProcess&) = delete;
    SimProcess& operator=(const SimProcess&) = delete;

    // The TCP port the simulator listens on.
    uint16_t port() const { return m_port; }
    // The Unix socket path of the device endpoint; empty without --device.
    const std::string& devicePath() const { return m_devicePath; }
    pid_t pid() const { return m_pid; }

    // Sends one control line ("fault no-answer", "status 3", "dip 4 1", ...)
    // and returns the simulator's reply line ("ok" or "error: ...").
    // Throws std::runtime_error when no reply comes within the wait.
    std::string control(const std::string& line);

    // Ends the simulator (closes its stdin; bounded wait, then SIGKILL) and
    // returns its wait status. Later calls return the same status.
    int stop();

    // The simulator program: t410-sim beside the running test program.
    static std::string programPath();

    static constexpr std::chrono::milliseconds kWait{10000};

private:
    std::string readLine(std::chrono::milliseconds wait);
    void writeAll(const std::string& text);

    pid_t m_pid = -1;
    int m_stdin = -1;
    int m_stdout = -1;
    std::string m_pending;
    uint16_t m_port = 0;
    std::string m_devicePath;
    bool m_stopped = false;
    int m_waitStatus = 0;
};

}  // namespace tgtest
