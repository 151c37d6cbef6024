// SPDX-License-Identifier: Apache-2.0
#include "private_cupsd.h"

#include "program_run.h"

#include <cups/cups.h>
#include <netinet/in.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <thread>

// Declared here so posix_spawn hands cupsd the test process's environment as it is.
extern char** environ;

namespace tgtest {
namespace {

constexpr const char* kCupsd = "/usr/sbin/cupsd";
constexpr const char* kCupsExec = "/usr/lib/cups/daemon/cups-exec";
constexpr const char* kLpadmin = "/usr/sbin/lpadmin";
constexpr const char* kCupsDeviced = "/usr/lib/cups/daemon/cups-deviced";
constexpr const char* kCupsFilters = "/usr/lib/cups/filter";
// Bounds both the wait for cupsd to answer and the wait for it to end in the destructor.
constexpr auto kStartWait = std::chrono::seconds(10);

// Reports whether anything accepts a connection on the Unix socket; start polls it to learn when
// cupsd is ready.
bool answers(const std::string& socketPath) {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // The zeroed address keeps a terminating NUL, because at most sizeof sun_path - 1 bytes are
    // copied.
    socketPath.copy(address.sun_path, sizeof address.sun_path - 1);
    // If socket failed, fd is -1, connect fails, and the result is false.
    const bool connected = ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    ::close(fd);
    return connected;
}

// A port of 127.0.0.1 that nobody listens on now (cupsd needs a fixed one).
int freeLoopbackPort() {
    // Binds port 0 to let the kernel choose, reads the port back and closes the socket, so the
    // port is only known to be free at that moment.
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    int port = 0;
    if (::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 &&
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) == 0) {
        port = ntohs(address.sin_port);
    }
    ::close(fd);
    // 0 means binding or reading the address failed; prepare refuses to go on with it.
    return port;
}

// The policy of a print server whose replies stay private (README, "Using
// a real printer"), or one that allows everything.
std::string policy(bool privateReplies) {
    if (!privateReplies) {
        // The permissive policy: job and subscription details are open to all, and every operation
        // is allowed.
        return "<Policy default>\n  JobPrivateAccess all\n"
               "  JobPrivateValues none\n  SubscriptionPrivateAccess all\n"
               "  <Limit All>\n    Order deny,allow\n  </Limit>\n"
               "</Policy>\n";
    }
    // Get-Job-Attributes needs a valid user, Cancel-Job and CUPS-Get-Document need the job's owner
    // or the system group, and job-printer-state-message counts as private.
    return "<Policy default>\n"
           "  JobPrivateAccess default\n"
           "  JobPrivateValues default job-printer-state-message\n"
           "  SubscriptionPrivateAccess default\n"
           "  SubscriptionPrivateValues default\n"
           "  <Limit Get-Job-Attributes>\n    AuthType Default\n    Require valid-user\n"
           "    Order deny,allow\n  </Limit>\n"
           "  <Limit Cancel-Job CUPS-Get-Document>\n    Require user @OWNER @SYSTEM\n"
           "    Order deny,allow\n  </Limit>\n"
           "  <Limit All>\n    Order deny,allow\n  </Limit>\n"
           "</Policy>\n";
}

}  // namespace

PrivateCupsd::PrivateCupsd(const Options& options) {
    // start runs only if prepare succeeded; an empty m_reason afterwards means the daemon is
    // running.
    m_reason = prepare(options);
    if (m_reason.empty())
        m_reason = start();
    if (!m_reason.empty())
        m_reason = "no private cupsd: " + m_reason;
}

PrivateCupsd::~PrivateCupsd() {
    // Sends SIGTERM, then polls every 5 ms for up to kStartWait; after that it sends SIGKILL and
    // waits without a limit, so the child is always reaped.
    if (m_pid > 0) {
        ::kill(m_pid, SIGTERM);
        int status = 0;
        const auto deadline = std::chrono::steady_clock::now() + kStartWait;
        while (::waitpid(m_pid, &status, WNOHANG) == 0) {
            if (std::chrono::steady_clock::now() > deadline) {
                ::kill(m_pid, SIGKILL);
                ::waitpid(m_pid, &status, 0);
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }
    // Passing an error_code keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    // The folder is empty when prepare stopped before mkdtemp succeeded.
    if (!m_folder.empty())
        std::filesystem::remove_all(m_folder, ignored);
}

std::string PrivateCupsd::errorLog() const {
    return readWholeFile(m_folder / "log/error_log");
}

std::string PrivateCupsd::prepare(const Options& options) {
    if (::access(kCupsd, X_OK) != 0 || ::access(kCupsExec, X_OK) != 0 || ::access(kLpadmin, X_OK) != 0)
        return "cupsd, cups-exec or lpadmin is not installed (Debian packages cups-daemon, cups-client)";
    // The backend is made mode 0700 and run as root below, so a non-root run stops here.
    if (::geteuid() != 0)
        return "a private cupsd that runs the tg410 backend as root needs root";
    std::string pattern = (std::filesystem::temp_directory_path() / "tgcups-XXXXXX").string();
    // mkdtemp replaces the XXXXXX in the buffer in place, so pattern then holds the folder's real
    // name.
    if (!::mkdtemp(pattern.data()))
        return "cannot make a temporary folder";
    m_folder = pattern;
    // Other users (the test's non-root clients) reach the socket.
    std::filesystem::permissions(m_folder, std::filesystem::perms(0755));
    for (const char* sub :
         {"conf", "spool", "spool/tmp", "state", "cache", "log", "bin/backend", "bin/daemon", "bin/filter"}) {
        std::filesystem::create_directories(m_folder / sub);
    }
    // The spool folder is opened to 0755, like the top folder.
    std::filesystem::permissions(m_folder / "spool", std::filesystem::perms(0755));
    std::error_code error;
    // The folder was just made, so the destination cannot exist already and copy_file does not
    // fail on that.
    std::filesystem::copy_file(programBesideTest("tg410"), m_folder / "bin/backend/tg410", error);
    if (error)
        return "cannot copy the tg410 backend: " + error.message();
    std::filesystem::copy_file(kCupsExec, m_folder / "bin/daemon/cups-exec", error);
    if (error)
        return "cannot copy cups-exec: " + error.message();
    // Mode 0700: cupsd runs the backend as root, as the package installs it.
    std::filesystem::permissions(m_folder / "bin/backend/tg410", std::filesystem::perms(0700));
    // cups-deviced answers `lpinfo -v`; the system's filters turn documents
    // into PWG Raster where cups-filters is installed.
    if (::access(kCupsDeviced, X_OK) == 0)
        std::filesystem::copy_file(kCupsDeviced, m_folder / "bin/daemon/cups-deviced", error);
    // Replaces the empty bin/filter folder made above with a link to the system's filters; if
    // either step fails, its error is ignored.
    if (std::filesystem::is_directory(kCupsFilters)) {
        std::filesystem::remove(m_folder / "bin/filter", error);
        std::filesystem::create_directory_symlink(kCupsFilters, m_folder / "bin/filter", error);
    }
    std::string listen = "Listen " + socketPath() + "\n";
    // A loopback TCP listener is added only on request, on a port found free just before cupsd
    // binds it.
    if (options.loopbackTcp) {
        const int port = freeLoopbackPort();
        if (port == 0)
            return "no free loopback port";
        m_tcpServer = "127.0.0.1:" + std::to_string(port);
        listen += "Listen " + m_tcpServer + "\n";
    }

    const std::string folder = m_folder.string();
    // cupsd.conf holds the listeners, logging, the error policy, authentication and the policy
    // chosen by privateReplies.
    std::ofstream(m_folder / "conf/cupsd.conf")
        << listen << "Browsing No\n"
        << "WebInterface No\n"
        << "LogLevel warn\n"
        << "ErrorPolicy abort-job\n"
        << (options.privateReplies ? "DefaultAuthType Basic\n" : "DefaultAuthType None\n")
        << "PreserveJobHistory Yes\n"
        << (options.deviceSockets.empty() ? ""
                                          : "SetEnv TG410_DEVICE_SOCKETS " + options.deviceSockets + "\n")
        << "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n"
        << policy(options.privateReplies);
    // Every server path points inside the temporary folder, and FileDevice Yes lets queues use
    // file: device URIs.
    std::ofstream(m_folder / "conf/cups-files.conf")
        << "ServerRoot " << folder << "/conf\n"
        << "RequestRoot " << folder << "/spool\n"
        << "StateDir " << folder << "/state\n"
        << "CacheDir " << folder << "/cache\n"
        << "TempDir " << folder << "/spool/tmp\n"
        << "ServerBin " << folder << "/bin\n"
        << "AccessLog " << folder << "/log/access_log\n"
        << "ErrorLog " << folder << "/log/error_log\n"
        << "PageLog " << folder << "/log/page_log\n"
        << "FileDevice Yes\n"
        << (options.deviceSockets.empty() ? ""
                                          : "SetEnv TG410_DEVICE_SOCKETS " + options.deviceSockets + "\n");
    return {};
}

std::string PrivateCupsd::start() {
    const std::string conf = (m_folder / "conf/cupsd.conf").string();
    const std::string files = (m_folder / "conf/cups-files.conf").string();
    // -f keeps cupsd in the foreground, so the spawned pid is cupsd itself and waitpid below can
    // see it end.
    std::vector<char*> argv{const_cast<char*>(kCupsd),
                            const_cast<char*>("-f"),
                            const_cast<char*>("-c"),
                            const_cast<char*>(conf.c_str()),
                            const_cast<char*>("-s"),
                            const_cast<char*>(files.c_str()),
                            nullptr};
    pid_t pid = -1;
    if (::posix_spawn(&pid, kCupsd, nullptr, nullptr, argv.data(), environ) != 0)
        return "cannot start cupsd";
    m_pid = pid;
    const auto deadline = std::chrono::steady_clock::now() + kStartWait;
    // Polls every 2 ms until the socket answers, cupsd exits, or kStartWait passes.
    while (!answers(socketPath())) {
        int status = 0;
        if (::waitpid(m_pid, &status, WNOHANG) == m_pid) {
            // The child is already reaped, so m_pid is cleared to keep the destructor from
            // signalling a pid that is gone.
            m_pid = -1;
            return "cupsd ended at once: " + readWholeFile(m_folder / "log/error_log");
        }
        // On timeout m_pid stays set, so the destructor still stops the daemon.
        if (std::chrono::steady_clock::now() > deadline)
            return "cupsd did not answer within 10 s";
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    ::setenv("CUPS_SERVER", socketPath().c_str(), 1);
    cupsSetServer(nullptr);  // libcups reads CUPS_SERVER again and leaves an earlier server
    ::unsetenv("TGSPOOL_ROOT");
    return {};
}

// Adds and enables a queue with the T410 PPD and the abort-job error policy through lpadmin on the
// private socket; it returns empty on success, otherwise lpadmin's error text or a fixed message.
std::string PrivateCupsd::addQueue(const std::string& queue, const std::string& description,
                                   const std::string& deviceUri) {
    const ProgramRun run =
        runProgram(kLpadmin,
                   {"-h", socketPath(), "-p", queue, "-E", "-v", deviceUri, "-P", TG_T410_PPD, "-D",
                    description, "-o", "printer-error-policy=abort-job"},
                   m_folder);
    if (run.exitStatus == 0)
        return {};
    return run.err.empty() ? "lpadmin failed" : run.err;
}

}  // namespace tgtest
