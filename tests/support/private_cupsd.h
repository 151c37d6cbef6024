// SPDX-License-Identifier: Apache-2.0
// PrivateCupsd: a cupsd of the test's own, in a temporary folder (its
// configuration, spool, state, cache, logs, the tg410 backend and the reply
// folder), listening on a Unix socket there, with browsing and the web
// interface off. It touches nothing of the system's CUPS. The constructor
// points this process (libcups of the calling thread included) at it
// (CUPS_SERVER, TG410_REPLY_DIR; TGSPOOL_ROOT is
// unset so that the spooler calls go to CUPS) and waits a bounded time for it
// to answer; when cupsd is missing or does not start, available() is false
// and reason() says why. The destructor stops it (SIGTERM, bounded wait,
// SIGKILL) and removes the folder.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>

namespace tgtest {

class PrivateCupsd {
public:
    PrivateCupsd();
    ~PrivateCupsd();
    PrivateCupsd(const PrivateCupsd&) = delete;
    PrivateCupsd& operator=(const PrivateCupsd&) = delete;

    bool available() const { return m_pid > 0; }
    const std::string& reason() const { return m_reason; }
    const std::filesystem::path& folder() const { return m_folder; }
    std::string socketPath() const { return (m_folder / "cups.sock").string(); }

    // Installs a queue with the T410's PPD (lpadmin, bounded wait), enabled
    // and set to abort a failed job. Returns lpadmin's error output, empty
    // on success.
    std::string addQueue(const std::string& queue, const std::string& description,
                         const std::string& deviceUri);

private:
    std::string prepare();
    std::string start();

    std::filesystem::path m_folder;
    pid_t m_pid = -1;
    std::string m_reason;
};

}  // namespace tgtest
