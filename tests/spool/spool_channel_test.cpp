// SPDX-License-Identifier: Apache-2.0
// The library's spooler channel, through the exported functions, the real
// spooler stand-in with tgspool-made printers, and the printer simulator's
// device endpoint.
#include "file_descriptor.h"
#include "private_mount_namespace.h"
#include "sim_process.h"
#include "spool/reply_layout.h"
#include "spool_fixture.h"
#include "spool_read_load.h"
#include "spool_store.h"
#include "tglink.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <functional>
#include <thread>

namespace spooltest {
namespace {

class SpoolChannelTest : public SpoolFixture {
protected:
    // The target keeps a pointer into `name`'s buffer rather than a copy, so the string must
    // outlive the target; each test therefore keeps the name in a local std::string and builds the
    // target from it. Only the connection kind and the name are set; value-initialisation leaves
    // every other field zero.
    static PrinterTarget spoolerTarget(const std::string& name) {
        PrinterTarget target{};
        target.connectionKind = TG_CONNECTION_SPOOLER;
        target.printerNameLength = static_cast<std::uint32_t>(name.size());
        target.printerName = name.c_str();
        return target;
    }

    // The simulator is started with "unix:" plus this path, and installPrinter is given the
    // simulator's own devicePath().
    std::string simDevice() const { return (m_folder / "device.sock").string(); }

    // Each StartDocPrinter line in the trace is one document begun on the spooler, so zero means
    // no read or write reached the point of sending anything to the printer.
    std::size_t documentsStarted() const { return traced("StartDocPrinter").size(); }
};

// The three arrays DllGetPrinterParam fills in one call; the Set calls each take one of them.
// Writing `Records r{}` zeroes all three, so entries a test leaves unset are sent or compared as
// 0.
struct Records {
    std::int32_t param[TG_PARAM_COUNT];
    std::int32_t adjust[TG_ADJUST_COUNT];
    std::int32_t address[TG_ADDRESS_COUNT];
};

// The simulator is set to status 12 with DIP switch 3 on. Both values must come back through the
// spooler, and DIP switch 4 must read as 0, so a value that is always 1 would fail.
TEST_F(SpoolChannelTest, ReadsStatusAndSettingsThroughTheSpooler) {
    tgtest::SimProcess sim({"--device", "unix:" + simDevice()});
    ASSERT_EQ(sim.control("status 12"), "ok");
    ASSERT_EQ(sim.control("dip 3 1"), "ok");
    installPrinter("T410", "USB001", "unix:" + sim.devicePath());
    const std::string name = "T410";
    const PrinterTarget target = spoolerTarget(name);

    std::int32_t status = -1;
    std::int32_t systemError = -1;
    ASSERT_EQ(DllGetPrinterStatus(&target, &status, &systemError), TG_OK);
    EXPECT_EQ(status, 12);
    EXPECT_EQ(systemError, 0);

    Records records{};
    ASSERT_EQ(DllGetPrinterParam(&target, records.param, records.adjust, records.address, &systemError),
              TG_OK);
    EXPECT_EQ(records.param[TG_dipSwitch3], 1);
    EXPECT_EQ(records.param[TG_dipSwitch4], 0);
    EXPECT_EQ(systemError, 0);
    EXPECT_EQ(traced("GetPrinterData").size(), 2u);  // one fetch per read when the answer is there
    // Reads are sent as jobs, and once answered those jobs must not stay in the spool queue.
    EXPECT_TRUE(queuedJobs().empty());
}

// Both printers lead to one simulator. Writes go through the printer installed without
// bidirectional support (the trailing false), reads through the other one, so matching values show
// the writes reached the device.
TEST_F(SpoolChannelTest, SetThenReadBackAlsoThroughAPrinterWithoutBidirectionalSupport) {
    tgtest::SimProcess sim({"--device", "unix:" + simDevice()});
    installPrinter("T410", "USB001", "unix:" + sim.devicePath());
    installPrinter("T410 write only", "USB001", "unix:" + sim.devicePath(), false);
    const std::string reader = "T410";
    const std::string writer = "T410 write only";
    const PrinterTarget readTarget = spoolerTarget(reader);
    const PrinterTarget writeTarget = spoolerTarget(writer);

    Records sent{};
    sent.param[TG_errorBuzzer] = 1;
    sent.param[TG_autoCutReturnTime] = 2;
    sent.param[TG_mirrorPrint] = 1;
    sent.adjust[TG_thermalDensity] = -10;
    sent.adjust[TG_feedAdjust] = -25;
    sent.adjust[TG_xPositionAdjust] = 300;
    const std::uint8_t ip[4] = {10, 0, 0, 1};
    const std::uint8_t mask[4] = {255, 255, 255, 0};
    const std::uint8_t gateway[4] = {10, 0, 0, 254};
    // Each 4-byte address is copied raw into one int32 slot, and the readback compares whole ints,
    // so every byte must match in its position.
    std::memcpy(&sent.address[TG_ipAddress], ip, 4);
    std::memcpy(&sent.address[TG_subnetMask], mask, 4);
    std::memcpy(&sent.address[TG_gateway], gateway, 4);
    sent.address[TG_dhcpBootp] = 1;
    sent.address[TG_port] = 256;

    std::int32_t systemError = -1;
    EXPECT_EQ(DllSetPrinterParam(&writeTarget, sent.param, &systemError), TG_OK);
    EXPECT_EQ(DllSetPrinterAdjust(&writeTarget, sent.adjust, &systemError), TG_OK);
    EXPECT_EQ(DllSetPrinterAdd(&writeTarget, sent.address, &systemError), TG_OK);
    EXPECT_EQ(systemError, 0);

    Records read{};
    ASSERT_EQ(DllGetPrinterParam(&readTarget, read.param, read.adjust, read.address, &systemError), TG_OK);
    // Param entries before TG_wireBreakErrorAtPowerOn are not compared; from that index on, each
    // read value must equal the one sent.
    for (int i = TG_wireBreakErrorAtPowerOn; i < TG_PARAM_COUNT; ++i)
        EXPECT_EQ(read.param[i], sent.param[i]) << i;
    for (int i = 0; i < TG_ADJUST_COUNT; ++i)
        EXPECT_EQ(read.adjust[i], sent.adjust[i]) << i;
    for (int i = 0; i < TG_ADDRESS_COUNT; ++i)
        EXPECT_EQ(read.address[i], sent.address[i]) << i;
    EXPECT_EQ(DllResetPrinter(&writeTarget, &systemError), TG_OK);
    EXPECT_TRUE(queuedJobs().empty());
}

// The socket path names no listener. With bidirectional support off, both reads must fail before
// any document is begun. `status` keeps its sentinel 77, which shows the output was not written.
// The two ClosePrinter calls show the printer was opened and closed once per read.
TEST_F(SpoolChannelTest, ReadingWithoutBidirectionalSupportCreatesNoDocument) {
    installPrinter("T410", "USB001", "unix:" + (m_folder / "unused.sock").string(), false);
    const std::string name = "T410";
    const PrinterTarget target = spoolerTarget(name);
    std::int32_t status = 77;
    std::int32_t systemError = -1;
    EXPECT_EQ(DllGetPrinterStatus(&target, &status, &systemError), TG_ERR_NO_BIDI);
    EXPECT_EQ(status, 77);
    EXPECT_EQ(systemError, 0);
    Records records{};
    EXPECT_EQ(DllGetPrinterParam(&target, records.param, records.adjust, records.address, &systemError),
              TG_ERR_NO_BIDI);
    EXPECT_EQ(systemError, 0);
    EXPECT_EQ(documentsStarted(), 0u);
    EXPECT_EQ(traced("ClosePrinter").size(), 2u);
}

// The simulator runs with the no-answer fault. For each read, the trace must show three
// GetPrinterData fetches, one document, and one SetJob whose text holds "command 3" for that
// document's job and whose result is 0. Afterwards the queue must be empty.
TEST_F(SpoolChannelTest, UnansweredReadFetchesThreeTimesAndCancelsTheJob) {
    tgtest::SimProcess sim({"--device", "unix:" + simDevice(), "--fault", "no-answer"});
    installPrinter("T410", "USB001", "unix:" + sim.devicePath());
    const std::string name = "T410";
    const PrinterTarget target = spoolerTarget(name);

    struct Read {
        const char* what;
        std::int32_t expected;
        std::function<std::int32_t(std::int32_t*)> call;
    };
    std::int32_t status = 55;
    Records records{};
    records.param[0] = 99;
    const Read reads[] = {
        {"status", TG_ERR_STATUS_ANSWER,
         [&](std::int32_t* error) {
             return DllGetPrinterStatus(&target, &status, error);
         }},
        {"settings", TG_ERR_PARAM_ANSWER,
         [&](std::int32_t* error) {
             return DllGetPrinterParam(&target, records.param, records.adjust, records.address, error);
         }},
    };
    for (const auto& read : reads) {
        // Deleting the trace file before each read makes the counts below cover only that read,
        // not the reads before it.
        std::filesystem::remove(m_trace);
        std::int32_t systemError = -1;
        EXPECT_EQ(read.call(&systemError), read.expected) << read.what;
        EXPECT_EQ(systemError, 0) << read.what;
        EXPECT_EQ(traced("GetPrinterData").size(), 3u) << read.what;
        const auto started = traced("StartDocPrinter");
        const auto cancels = traced("SetJob");
        ASSERT_EQ(started.size(), 1u);
        ASSERT_EQ(cancels.size(), 1u) << read.what;
        // The job id is whatever follows the last space in the StartDocPrinter record's third
        // field, for example "... 5" gives "5", and it must appear in the cancel's "job 5 command
        // 3".
        const std::string job = started[0][2].substr(started[0][2].rfind(' ') + 1);
        EXPECT_EQ(cancels[0][2], "job " + job + " command 3") << read.what;
        EXPECT_EQ(cancels[0][3], "0") << read.what;
        EXPECT_TRUE(queuedJobs().empty()) << read.what;
    }
    // The failed status read leaves `status` at 55, but the failed settings read has set param[0]
    // from 99 to 0.
    EXPECT_EQ(status, 55);
    EXPECT_EQ(records.param[0], 0);
}

// A printer on a Unix socket that takes one document and then does what the
// test asks with the connection (answer, or act behind the port monitor's back).
class OneDocumentPrinter {
public:
    // The socket is bound and put in listen with a backlog of 1, and the serving thread starts
    // inside the constructor. The destructor only joins that thread, so the test's enclosing block
    // ends only after the callback has run or the 10-second wait for a connection has run out. The
    // callback runs on the serving thread, not on the test's thread.
    OneDocumentPrinter(const std::filesystem::path& socketPath,
                       std::function<void(int connection)> afterDocument)
        : m_listener(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0)),
          m_afterDocument(std::move(afterDocument)) {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        // `address` is zeroed and at most size − 1 bytes are copied, so sun_path stays
        // NUL-terminated even when the path is too long.
        std::strncpy(address.sun_path, socketPath.c_str(), sizeof address.sun_path - 1);
        EXPECT_EQ(::bind(m_listener.get(), reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
        EXPECT_EQ(::listen(m_listener.get(), 1), 0);
        m_thread = std::thread([this] { serveOnce(); });
    }
    ~OneDocumentPrinter() { m_thread.join(); }

private:
    // A connection must arrive within 10 s, or the callback never runs. The document is then
    // drained until read returns 0 or an error, or until 100 reads of at most 256 bytes (25,600
    // bytes) have been made. The connection is still open when the callback is given it.
    void serveOnce() {
        pollfd entry{m_listener.get(), POLLIN, 0};
        if (::poll(&entry, 1, 10000) != 1)
            return;
        spool::FileDescriptor connection(::accept(m_listener.get(), nullptr, nullptr));
        char buffer[256];
        for (int reads = 0; reads < 100 && ::read(connection.get(), buffer, sizeof buffer) > 0; ++reads) {
        }
        m_afterDocument(connection.get());
    }

    spool::FileDescriptor m_listener;
    std::function<void(int)> m_afterDocument;
    std::thread m_thread;
};

TEST_F(SpoolChannelTest, AZeroPresenceWordCountsAsNoAnswer) {
    const auto socketPath = m_folder / "printer.sock";
    installPrinter("T410", "USB001", "unix:" + socketPath.string());
    const std::string name = "T410";
    const PrinterTarget target = spoolerTarget(name);
    Records records{};
    std::int32_t systemError = -1;
    {
        // The port monitor's value is replaced, behind its back, by one whose
        // presence word is zero with a plausible answer behind it.
        OneDocumentPrinter printer(socketPath, [this, name](int) {
            // The buffer is sized by reply::bufferSize for a 228-byte answer and zeroed, so every
            // byte is 0 except the one set below.
            std::vector<std::uint8_t> value(spool::reply::bufferSize(228), 0);
            // a non-zero first word: a valid answer but for the presence word
            value[spool::reply::kAnswerOffset] = 0x12;
            // The store writes straight into the fixture's spool root. It files the value under
            // the only queued job's id, with the printer name and the "GetDevRes,<name>," value
            // name that the library fetches.
            const spool::SpoolStore store{spool::SpoolRoot(m_root)};
            const auto jobs = queuedJobs();
            ASSERT_EQ(jobs.size(), 1u);
            EXPECT_EQ(store.writeReply(jobs[0].jobId, {name, "GetDevRes," + name + ",", value}), 0);
        });
        EXPECT_EQ(DllGetPrinterParam(&target, records.param, records.adjust, records.address, &systemError),
                  TG_ERR_PARAM_ANSWER);
    }
    EXPECT_EQ(systemError, 0);
    // All three fetches find the value (error 0) and still count it as no answer, so the read ends
    // with one cancel, as an unanswered read does.
    EXPECT_EQ(traced("GetPrinterData").size(), 3u);
    for (const auto& fetch : traced("GetPrinterData"))
        EXPECT_EQ(fetch[3], "0");  // the value was there
    EXPECT_EQ(traced("SetJob").size(), 1u);
}

TEST_F(SpoolChannelTest, AFailingCancelLeavesItsErrorNumberButNotItsCode) {
    const auto socketPath = m_folder / "printer.sock";
    installPrinter("T410", "USB001", "unix:" + socketPath.string());
    const std::string name = "T410";
    const PrinterTarget target = spoolerTarget(name);
    Records records{};
    std::int32_t systemError = -1;
    {
        // A reply longer than the reader's answer buffer: the port monitor
        // publishes it and ends the job, the reads find the value too large and
        // take it for no answer, and the cancel finds no job left.
        OneDocumentPrinter printer(socketPath, [](int connection) {
            std::vector<std::uint8_t> reply(300, 0);
            reply[0] = 0x01;  // a valid first word, were the reply read at all
            // MSG_NOSIGNAL turns a connection the peer has already closed into an EPIPE error
            // rather than a SIGPIPE that would end the test process.
            EXPECT_EQ(::send(connection, reply.data(), reply.size(), MSG_NOSIGNAL), ssize_t(reply.size()));
        });
        EXPECT_EQ(DllGetPrinterParam(&target, records.param, records.adjust, records.address, &systemError),
                  TG_ERR_PARAM_ANSWER);
    }
    // The system error reported is the cancel's ENOENT, while the result stays TG_ERR_PARAM_ANSWER
    // rather than a spooler error. Each fetch, by contrast, records ERANGE because the value is
    // larger than the answer buffer.
    EXPECT_EQ(systemError, ENOENT);
    const auto fetches = traced("GetPrinterData");
    EXPECT_EQ(fetches.size(), 3u);
    for (const auto& fetch : fetches)
        EXPECT_EQ(fetch[3], std::to_string(ERANGE));
    const auto cancels = traced("SetJob");
    ASSERT_EQ(cancels.size(), 1u);
    EXPECT_EQ(cancels[0][3], std::to_string(ENOENT));
}

// Two printers lead to one simulator, one through its device socket and one over its TCP port.
// Each gets its expected answers from a single read first; then 4 processes make 24 reads each,
// and all 96 must be counted, none may carry another process's answer, and no descriptor may stay
// open.
TEST_F(SpoolChannelTest, ProcessesReadingOnePrinterAtOnceGetOnlyTheirOwnAnswers) {
    tgtest::SimProcess sim({"--device", "unix:" + simDevice()});
    ASSERT_EQ(sim.control("status 7"), "ok");
    ASSERT_EQ(sim.control("dip 3 1"), "ok");
    const std::pair<std::string, std::string> printers[] = {
        {"T410 on the device socket", "unix:" + sim.devicePath()},
        {"T410 over raw TCP", "tcp:127.0.0.1:" + std::to_string(sim.port())},
    };
    constexpr int kProcesses = 4;
    constexpr int kReads = 24;
    for (const auto& [name, target] : printers) {
        // The port is given the same name as the printer, so each printer has a port of its own.
        installPrinter(name, name, target);
        tgtest::PrinterAnswers answers;
        ASSERT_TRUE(tgtest::readPrinterAnswers(name, answers)) << name;
        ASSERT_EQ(answers.status, 7);

        const tgtest::ReadLoadResult result = tgtest::runSpoolReadLoad({{name, answers}}, kProcesses, kReads);
        EXPECT_EQ(result.processesLost, 0) << name;
        EXPECT_EQ(result.reads, kProcesses * kReads) << name;
        EXPECT_EQ(result.wrongAnswers, 0) << name;
        EXPECT_EQ(result.unexpectedFailures, 0) << name;
        for (const auto& [code, count] : result.failures) {
            // a crowded printer may miss the pause; then the read says so
            EXPECT_TRUE(code == TG_ERR_STATUS_ANSWER || code == TG_ERR_PARAM_ANSWER) << name << ": " << code;
        }
        EXPECT_EQ(result.descriptorsLeftOpen, 0) << name;
    }
}

// Runs `read` in a child process whose spool root keeps its replies on a
// file system that is full, and returns the child's result and system
// error. Skips the test when the child cannot have mounts of its own.
std::pair<std::int32_t, std::int32_t> readWithRepliesOnAFullDisk(
    const std::filesystem::path& root, const std::function<std::int32_t(std::int32_t*)>& read) {
    // The child enters a private mount namespace and puts a 4 KiB tmpfs over root/replies. It
    // fills that tmpfs before running `read`, then sends back {result, system error} over the
    // pipe. If the setup fails, the child sends 1 and errno instead, and the caller skips on 1.
    int ends[2];
    if (::pipe(ends) != 0)
        return {1, errno};
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(ends[0]);
        const auto replies = root / "replies";
        std::int32_t outcome[2] = {0, 0};
        if (tgtest::enterPrivateMountNamespace() &&
            (::mkdir(replies.c_str(), 0700) == 0 || errno == EEXIST) &&
            ::mount("tg-full", replies.c_str(), "tmpfs", 0, "size=4k") == 0) {
            const auto filler = replies / ".filler";
            spool::FileDescriptor file(::open(filler.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0600));
            const std::vector<char> block(4096, 'x');
            // Writing 4096-byte blocks until a write fails leaves the tmpfs with no room, so
            // storing the reply has to fail.
            while (file.valid() && ::write(file.get(), block.data(), block.size()) > 0) {
            }
            outcome[0] = read(&outcome[1]);
        } else {
            outcome[0] = 1;  // no namespace: the parent skips
            outcome[1] = errno;
        }
        [[maybe_unused]] const ssize_t sent = ::write(ends[1], outcome, sizeof outcome);
        ::_exit(0);
    }
    ::close(ends[1]);
    std::int32_t outcome[2] = {1, 0};
    pollfd entry{ends[0], POLLIN, 0};
    // If the child sends nothing within 10 s or sends a short message, the result becomes 2, which
    // matches neither the skip value nor the expected error.
    if (::poll(&entry, 1, 10000) != 1 || ::read(ends[0], outcome, sizeof outcome) != sizeof outcome)
        outcome[0] = 2;
    ::close(ends[0]);
    // The child is killed and reaped whatever happened, so a child stuck in `read` does not
    // outlive the test.
    if (pid > 0) {
        ::kill(pid, SIGKILL);
        ::waitpid(pid, nullptr, 0);
    }
    return {outcome[0], outcome[1]};
}

TEST_F(SpoolChannelTest, AReplyThatCannotBeStoredIsASpoolerFailureWithItsErrorNumber) {
    tgtest::SimProcess sim({"--device", "unix:" + simDevice()});
    installPrinter("T410", "USB001", "unix:" + sim.devicePath());
    const std::string name = "T410";
    const PrinterTarget target = spoolerTarget(name);
    struct Read {
        const char* what;
        std::function<std::int32_t(std::int32_t*)> call;
    };
    const Read reads[] = {
        {"status",
         [&](std::int32_t* error) {
             std::int32_t status = 0;
             return DllGetPrinterStatus(&target, &status, error);
         }},
        {"settings",
         [&](std::int32_t* error) {
             Records records{};
             return DllGetPrinterParam(&target, records.param, records.adjust, records.address, error);
         }},
    };
    for (const auto& read : reads) {
        // Each read runs in its own child and namespace, so the parent's spool root is never
        // covered by the full file system.
        const auto [result, systemError] = readWithRepliesOnAFullDisk(m_root, read.call);
        if (result == 1)
            GTEST_SKIP() << "no mount namespace of its own for the test's child process: "
                         << std::strerror(systemError);
        EXPECT_EQ(result, TG_ERR_SPOOLER) << read.what;
        EXPECT_EQ(systemError, ENOSPC) << read.what;
        EXPECT_TRUE(queuedJobs().empty()) << read.what;  // the failed job does not stay
    }
}

TEST_F(SpoolChannelTest, UnknownPrinterGivesTheSpoolerErrorNumber) {
    installPrinter("T410", "USB001", "unix:" + (m_folder / "unused.sock").string());
    // "T4100" differs from the installed "T410" by one trailing character, so the spooler finds no
    // printer of that name. Both the settings read and the reset must then give TG_ERR_SPOOLER
    // with ENOENT before any document is begun.
    const std::string name = "T4100";
    const PrinterTarget target = spoolerTarget(name);
    Records records{};
    std::int32_t systemError = -1;
    EXPECT_EQ(DllGetPrinterParam(&target, records.param, records.adjust, records.address, &systemError),
              TG_ERR_SPOOLER);
    EXPECT_EQ(systemError, ENOENT);
    systemError = -1;
    EXPECT_EQ(DllResetPrinter(&target, &systemError), TG_ERR_SPOOLER);
    EXPECT_EQ(systemError, ENOENT);
    EXPECT_EQ(documentsStarted(), 0u);
}

TEST_F(SpoolChannelTest, LongPrinterNamesReachThePrinter) {
    tgtest::SimProcess sim({"--device", "unix:" + simDevice()});
    const std::string longest = std::string(243, 'L') + "/";  // 244: the longest a reply value name holds
    const std::string longer(10000, 'W');
    installPrinter(longest, "USB001", "unix:" + sim.devicePath());
    installPrinter(longer, "USB001", "unix:" + sim.devicePath());

    std::int32_t status = -1;
    std::int32_t systemError = -1;
    // The 244-character name is used for a status read, which needs a reply value; the
    // 10,000-character name is used only for a reset, which the test also expects to succeed.
    const PrinterTarget readTarget = spoolerTarget(longest);
    EXPECT_EQ(DllGetPrinterStatus(&readTarget, &status, &systemError), TG_OK);
    const PrinterTarget writeTarget = spoolerTarget(longer);
    EXPECT_EQ(DllResetPrinter(&writeTarget, &systemError), TG_OK);
    EXPECT_EQ(systemError, 0);
}

}  // namespace
}  // namespace spooltest
