// SPDX-License-Identifier: Apache-2.0
// PrivateCupsd: a cupsd of the test's own, in a temporary folder (its
// configuration, spool, state, cache, logs and the tg410 backend; the
// system's CUPS filters where installed), listening on a Unix socket there
// and, when asked, on a free loopback TCP port, with browsing and the web
// interface off. It touches nothing of the system's CUPS. The constructor
// points this process (libcups of the calling thread included) at its
// socket (CUPS_SERVER; TGSPOOL_ROOT is unset so that the spooler calls go
// to CUPS) and waits a bounded time for it to answer; when cupsd is missing
// or does not start, available() is false and reason() says why. The
// destructor stops it (SIGTERM, bounded wait, SIGKILL) and removes the
// folder.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>

namespace tgtest {

class PrivateCupsd {
public:
    struct Options {
        // The print server policy the README documents for private replies:
        // job-printer-state-message only for the job's owner, and
        // Get-Job-Attributes only for authenticated users. Otherwise every
        // request is allowed and every value shown.
        bool privateReplies = false;
        // Also listen on a free port of 127.0.0.1 (tcpServer()).
        bool loopbackTcp = false;
        // TG410_DEVICE_SOCKETS for the backend: the sockets it lists.
        std::string deviceSockets;
    };

    explicit PrivateCupsd(const Options& options);
    PrivateCupsd() : PrivateCupsd(Options{}) {}
    ~PrivateCupsd();
    PrivateCupsd(const PrivateCupsd&) = delete;
    PrivateCupsd& operator=(const PrivateCupsd&) = delete;

    bool available() const { return m_pid > 0; }
    const std::string& reason() const { return m_reason; }
    const std::filesystem::path& folder() const { return m_folder; }
    std::string socketPath() const { return (m_folder / "cups.sock").string(); }
    // "127.0.0.1:PORT" with Options::loopbackTcp, else empty.
    const std::string& tcpServer() const { return m_tcpServer; }
    // cupsd's log so far (warnings and errors), for a failing test's message.
    std::string errorLog() const;

    // Installs a queue with the T410's PPD (lpadmin, bounded wait), enabled
    // and set to abort a failed job. Returns lpadmin's error output, empty
    // on success.
    std::string addQueue(const std::string& queue, const std::string& description,
                         const std::string& deviceUri);

private:
    std::string prepare(const Options& options);
    std::string start();

    std::filesystem::path m_folder;
    std::string m_tcpServer;
    pid_t m_pid = -1;
    std::string m_reason;
};

}  // namespace tgtest
