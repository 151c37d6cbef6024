// SPDX-License-Identifier: Apache-2.0
// A T410 queue on a print server: programs that name the server by
// CUPS_SERVER or by ServerName in client.conf read the printer over a
// loopback TCP port; under the server policy the README documents, a reply
// is readable by the job's owner and by no other user; and `lpinfo -v`
// offers the printers the tg410 backend finds.
#include "cups_server.h"

#include "job_reply.h"
#include "private_cupsd.h"
#include "program_run.h"
#include "sim_process.h"
#include "temporary_directory.h"

#include <cups/cups.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <thread>

namespace {

namespace fs = std::filesystem;
using tgtest::PrivateCupsd;
using tgtest::SimProcess;

constexpr uid_t kNobody = 65534;
constexpr uid_t kDaemon = 1;

// An environment variable set for one scope, restored afterwards.
class ScopedEnvironment {
public:
    ScopedEnvironment(const char* name, const char* value) : m_name(name) {
        if (const char* old = std::getenv(name))
            m_old = old;
        value ? ::setenv(name, value, 1) : ::unsetenv(name);
    }
    ~ScopedEnvironment() { m_old ? ::setenv(m_name, m_old->c_str(), 1) : ::unsetenv(m_name); }

private:
    const char* m_name;
    std::optional<std::string> m_old;
};

TEST(CupsPrintServer, ProgramsReadThroughAServerNamedByCupsServerOrClientConf) {
    PrivateCupsd cupsd({.loopbackTcp = true, .deviceSockets = {}});
    if (!cupsd.available())
        GTEST_SKIP() << cupsd.reason();
    SimProcess sim({"--device", "unix:" + (cupsd.folder() / "sim.sock").string()});
    ASSERT_EQ(sim.control("status 33"), "ok");
    ASSERT_EQ(cupsd.addQueue("T410_shared", "T410 on the server", "tg410:" + sim.devicePath()), "");
    const fs::path home = cupsd.folder() / "home";
    fs::create_directories(home / ".cups");
    std::ofstream(home / ".cups/client.conf") << "ServerName " << cupsd.tcpServer() << "\n";

    for (const bool byClientConf : {false, true}) {
        SCOPED_TRACE(byClientConf ? "client.conf" : "CUPS_SERVER");
        const ScopedEnvironment server("CUPS_SERVER", byClientConf ? nullptr : cupsd.tcpServer().c_str());
        const ScopedEnvironment homeFolder("HOME", byClientConf ? home.c_str() : std::getenv("HOME"));
        const tgtest::ProgramRun run = tgtest::runProgram(tgtest::programBesideTest("tgspool-read"),
                                                          {"T410 on the server"}, cupsd.folder());
        EXPECT_EQ(run.exitStatus, 0) << run.out << run.err;
        EXPECT_NE(run.out.find("DllGetPrinterStatus: result 0, system error 0, status 33"), std::string::npos)
            << run.out;
    }
}

// In a child process as `uid`, with the requesting-user-name `claimedUser`
// (empty: the user's own): 1 when the job's reply is readable, 0 when not,
// 2 when the server refused the question.
int replyReadableBy(uid_t uid, const char* claimedUser, std::uint32_t jobId, const std::string& server) {
    const pid_t pid = ::fork();
    if (pid == 0) {
        if (::setgid(uid) != 0 || ::setuid(uid) != 0)
            ::_exit(3);
        cupsSetServer(server.c_str());  // a connection of this user's own
        cupsSetUser(*claimedUser ? claimedUser : nullptr);
        spool::JobStatus status;
        if (spool::jobStatus(jobId, status) != 0)
            ::_exit(2);
        ::_exit(spool::replyOfStatusMessage(status.message) ? 1 : 0);
    }
    int status = -1;
    ::waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The job's owner sends a status request and reads the reply as the
// library does; returns the job, 0 when the reply did not come.
std::uint32_t ownersRead(const std::string& queue, const std::string& server) {
    int ends[2];
    if (::pipe(ends) != 0)
        return 0;
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(ends[0]);
        if (::setgid(kNobody) != 0 || ::setuid(kNobody) != 0)
            ::_exit(3);
        cupsSetServer(server.c_str());
        cupsSetUser(nullptr);
        std::uint32_t jobId = 0;
        const std::vector<std::uint8_t> statusRequest = {0x1B, 'W', 'S', 0x0A, 0x00};
        if (spool::printJob(queue, "Tgq4mon_DllGetStatus", statusRequest, jobId) != 0)
            ::_exit(4);
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        spool::JobStatus status;
        while (std::chrono::steady_clock::now() < deadline &&
               !(spool::jobStatus(jobId, status) == 0 && spool::replyOfStatusMessage(status.message))) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        if (!spool::replyOfStatusMessage(status.message))
            jobId = 0;
        ::_exit(::write(ends[1], &jobId, sizeof jobId) == sizeof jobId ? 0 : 5);
    }
    ::close(ends[1]);
    std::uint32_t jobId = 0;
    if (::read(ends[0], &jobId, sizeof jobId) != sizeof jobId)
        jobId = 0;
    ::close(ends[0]);
    int status = -1;
    ::waitpid(pid, &status, 0);
    return jobId;
}

TEST(CupsPrintServer, UnderTheDocumentedPolicyOnlyTheOwnerReadsAReply) {
    PrivateCupsd cupsd({.privateReplies = true, .loopbackTcp = false, .deviceSockets = {}});
    if (!cupsd.available())
        GTEST_SKIP() << cupsd.reason();
    SimProcess sim({"--device", "unix:" + (cupsd.folder() / "sim.sock").string()});
    ASSERT_EQ(cupsd.addQueue("T410_private", "T410 private", "tg410:" + sim.devicePath()), "");

    const std::uint32_t jobId = ownersRead("T410_private", cupsd.socketPath());
    ASSERT_NE(jobId, 0u) << "the owner reads the reply\n" << cupsd.errorLog();
    EXPECT_EQ(replyReadableBy(kNobody, "", jobId, cupsd.socketPath()), 1) << "and again later";
    EXPECT_NE(replyReadableBy(kDaemon, "", jobId, cupsd.socketPath()), 1) << "another user";
    EXPECT_NE(replyReadableBy(kDaemon, "nobody", jobId, cupsd.socketPath()), 1)
        << "another user who claims to be the owner";
}

TEST(CupsPrintServer, LpinfoOffersTheConfiguredSimulator) {
    if (::access("/usr/lib/cups/daemon/cups-deviced", X_OK) != 0)
        GTEST_SKIP() << "lpinfo -v needs cups-deviced (Debian package cups)";
    const tgtest::TemporaryDirectory folder;
    SimProcess sim({"--device", "unix:" + (folder.path() / "sim.sock").string()});
    PrivateCupsd cupsd({.privateReplies = false, .loopbackTcp = false, .deviceSockets = sim.devicePath()});
    if (!cupsd.available())
        GTEST_SKIP() << cupsd.reason();
    const tgtest::ProgramRun run = tgtest::runProgram("/usr/sbin/lpinfo", {"-h", cupsd.socketPath(), "-v"},
                                                      cupsd.folder(), std::chrono::seconds(60));
    EXPECT_EQ(run.exitStatus, 0) << run.err;
    EXPECT_NE(run.out.find("direct tg410:" + sim.devicePath()), std::string::npos)
        << run.out << run.err << cupsd.errorLog();
}

}  // namespace
