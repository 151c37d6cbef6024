// SPDX-License-Identifier: Apache-2.0
// PrivateDisplay: a private X server (Xvfb) for one test or benchmark
// program, so that windows are real: the toolkit's modality, focus and the
// window manager's close request behave as on a desktop, and start-up is
// timed with a display server's connection as a user's programs have it.
//
// The server picks a free display number itself (-displayfd), listens on no
// network, and ends with the object (SIGTERM, bounded wait, then SIGKILL).
// While it runs, DISPLAY names it and the toolkit is told to use it.
#pragma once

#include <sys/types.h>

#include <string>

namespace tgtest {

class PrivateDisplay {
public:
    PrivateDisplay();
    ~PrivateDisplay();
    PrivateDisplay(const PrivateDisplay&) = delete;
    PrivateDisplay& operator=(const PrivateDisplay&) = delete;

    // Whether the server runs; otherwise why not.
    bool available() const { return m_pid > 0; }
    const std::string& reason() const { return m_reason; }

private:
    pid_t m_pid = -1;
    std::string m_reason;
};

}  // namespace tgtest
