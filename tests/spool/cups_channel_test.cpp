// SPDX-License-Identifier: Apache-2.0
// The library's spooler channel through CUPS: a private cupsd with queues on
// the tg410 backend, the printer simulator's device endpoint behind them, and
// the real library, tgspool-read and the spooler calls in front.
#include "private_cupsd.h"
#include "program_run.h"
#include "sim_process.h"
#include "spool/spooler.h"
#include "spool_read_load.h"
#include "tglink.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

namespace {

using tgtest::PrivateCupsd;
using tgtest::SimProcess;

// Zero-initialised buffers for the three arrays that the library's read and write calls fill or
// send.
struct Records {
    std::int32_t param[TG_PARAM_COUNT];
    std::int32_t adjust[TG_ADJUST_COUNT];
    std::int32_t address[TG_ADDRESS_COUNT];
};

class CupsChannelTest : public testing::Test {
protected:
    // One cupsd serves the whole suite. Each test adds its own queues to it and does not restart
    // it.
    static void SetUpTestSuite() { s_cupsd = new PrivateCupsd(); }
    static void TearDownTestSuite() {
        delete s_cupsd;
        s_cupsd = nullptr;
    }

    void SetUp() override {
        if (!s_cupsd->available())
            GTEST_SKIP() << s_cupsd->reason();
        // Every test gets its own trace file through TGSPOOL_TRACE. traced() reads that file to
        // count library calls.
        m_trace = s_cupsd->folder() / ("trace-" + std::to_string(++s_test));
        ::setenv("TGSPOOL_TRACE", m_trace.c_str(), 1);
    }
    void TearDown() override { ::unsetenv("TGSPOOL_TRACE"); }

    // A simulator behind a new queue shown as `name` (the queue's description).
    std::unique_ptr<SimProcess> printerBehind(const std::string& name) {
        // m_queues + 1 is the number addQueue is about to use, so the socket name matches its
        // queue and is unique across tests.
        const std::string socket = (s_cupsd->folder() / ("sim-" + std::to_string(s_test) + "-" +
                                                         std::to_string(m_queues + 1) + ".sock"))
                                       .string();
        // The simulator listens on the socket, and the queue's tg410: device URI points the
        // backend at that same path.
        auto sim = std::make_unique<SimProcess>(std::vector<std::string>{"--device", "unix:" + socket});
        addQueue(name, "tg410:" + socket);
        return sim;
    }

    // The queue is named q<test>_<n>. The caller's name becomes the queue's description, which is
    // the name the library is given. A failing ASSERT here returns only from this helper, so the
    // calling test keeps running.
    void addQueue(const std::string& name, const std::string& deviceUri) {
        std::string queue = "q";
        queue.append(std::to_string(s_test)).append("_").append(std::to_string(++m_queues));
        const std::string error = s_cupsd->addQueue(queue, name, deviceUri);
        ASSERT_EQ(error, "") << error;
    }

    // printerName points into the caller's string, which must outlive the returned target.
    static PrinterTarget spoolerTarget(const std::string& name) {
        PrinterTarget target{};
        target.connectionKind = TG_CONNECTION_SPOOLER;
        target.printerNameLength = static_cast<std::uint32_t>(name.size());
        target.printerName = name.c_str();
        return target;
    }

    // Counts the trace lines that start with the call's name followed by a tab.
    std::size_t traced(const std::string& call) const {
        std::istringstream trace(tgtest::readWholeFile(m_trace));
        std::size_t count = 0;
        for (std::string line; std::getline(trace, line);)
            count += line.starts_with(call + "\t");
        return count;
    }

    // s_test is shared by every test in the suite and is advanced in each SetUp.
    static PrivateCupsd* s_cupsd;
    static int s_test;
    std::filesystem::path m_trace;
    int m_queues = 0;
};

PrivateCupsd* CupsChannelTest::s_cupsd = nullptr;
int CupsChannelTest::s_test = 0;

TEST_F(CupsChannelTest, ReadsSetsAndReadsBackThroughTheQueue) {
    const std::string name = "KVT Tagstamper T4103";
    const auto sim = printerBehind(name);
    // The status is set through the simulator's control channel, so the value read through the
    // queue can be compared with it.
    ASSERT_EQ(sim->control("status 12"), "ok");
    const PrinterTarget target = spoolerTarget(name);

    std::int32_t status = -1;
    std::int32_t systemError = -1;
    ASSERT_EQ(DllGetPrinterStatus(&target, &status, &systemError), TG_OK);
    EXPECT_EQ(status, 12);
    EXPECT_EQ(systemError, 0);

    // Only the two densities differ from zero, so the read back can only show them if the set call
    // reached the printer.
    Records sent{};
    sent.adjust[TG_thermalDensity] = -7;
    sent.adjust[TG_transferDensity] = 3;
    ASSERT_EQ(DllSetPrinterAdjust(&target, sent.adjust, &systemError), TG_OK);
    Records read{};
    ASSERT_EQ(DllGetPrinterParam(&target, read.param, read.adjust, read.address, &systemError), TG_OK);
    EXPECT_EQ(read.adjust[TG_thermalDensity], -7);
    EXPECT_EQ(read.adjust[TG_transferDensity], 3);
    EXPECT_EQ(systemError, 0);
    EXPECT_EQ(traced("GetPrinterData"), 2u);  // each answer there at the first fetch
    EXPECT_EQ(traced("SetJob"), 0u);
}

TEST_F(CupsChannelTest, NoAnswerMeansThreeFetchesAndACancelOfTheEndedJob) {
    const std::string name = "T410 silent";
    const auto sim = printerBehind(name);
    // With this fault the simulator does not answer the parameter request, so the library must
    // give up with TG_ERR_PARAM_ANSWER.
    ASSERT_EQ(sim->control("fault no-answer"), "ok");
    const PrinterTarget target = spoolerTarget(name);
    Records read{};
    std::int32_t systemError = -1;
    EXPECT_EQ(DllGetPrinterParam(&target, read.param, read.adjust, read.address, &systemError),
              TG_ERR_PARAM_ANSWER);
    EXPECT_EQ(systemError, 0);  // cancelling a job that already ended counts as done
    EXPECT_EQ(traced("GetPrinterData"), 3u);
    EXPECT_EQ(traced("SetJob"), 1u);
}

TEST_F(CupsChannelTest, UnknownPrinterAndQueueWithoutTheReplyBackend) {
    const std::string nowhere = "T410 nowhere";
    const PrinterTarget unknown = spoolerTarget(nowhere);
    std::int32_t status = 0;
    std::int32_t systemError = -1;
    // A name that matches no queue fails at the spooler and reports ENOENT as the system error.
    EXPECT_EQ(DllGetPrinterStatus(&unknown, &status, &systemError), TG_ERR_SPOOLER);
    EXPECT_EQ(systemError, ENOENT);

    const std::string plainName = "T410 plain";
    addQueue(plainName, "file:///dev/null");
    const PrinterTarget plain = spoolerTarget(plainName);
    // A queue whose backend is not tg410 is refused for reading before any document starts, which
    // is why no StartDocPrinter appears in the trace.
    EXPECT_EQ(DllGetPrinterStatus(&plain, &status, &systemError), TG_ERR_NO_BIDI);
    EXPECT_EQ(traced("StartDocPrinter"), 0u);
    Records sent{};
    // Writing parameters still succeeds on that queue, although reading the status was refused
    // there.
    EXPECT_EQ(DllSetPrinterParam(&plain, sent.param, &systemError), TG_OK);
}

TEST_F(CupsChannelTest, QueuesAreListedUnderTheirDescriptionsWithTheirPorts) {
    const auto sim = printerBehind("KVT Tagstamper T410");
    // Port 9 on loopback is never contacted; this queue is only listed.
    addQueue("T410 on TCP", "tg410://127.0.0.1:9");
    std::vector<spool::PrinterInfo2> printers;
    ASSERT_TRUE(spool::EnumPrinters(spool::PRINTER_ENUM_LOCAL, "", printers));
    std::vector<spool::PortInfo2> ports;
    ASSERT_TRUE(spool::EnumPorts(ports));
    bool found = false;
    for (const auto& printer : printers) {
        if (printer.printerName != "KVT Tagstamper T410")
            continue;
        found = true;
        // The printer is found under its queue description, and the driver name checked here is
        // different from that description.
        EXPECT_EQ(printer.driverName, "KVT Tagstamper T4103");
        EXPECT_EQ(printer.devMode.dmYResolution, 305);
        EXPECT_EQ(printer.attributes, spool::PRINTER_ATTRIBUTE_LOCAL | spool::PRINTER_ATTRIBUTE_ENABLE_BIDI);
        for (const auto& port : ports) {
            if (port.portName == printer.portName) {
                EXPECT_EQ(port.description, "USB の仮想プリンタ ポート");
            }
        }
    }
    EXPECT_TRUE(found);
    bool tcp = false;
    for (const auto& port : ports)
        tcp = tcp || (port.portName == "tg410://127.0.0.1:9" && port.description == "標準の TCP/IP ポート");
    EXPECT_TRUE(tcp);
}

// Four programs read the same printer at once, five times over: every one
// gets its own reply.
TEST_F(CupsChannelTest, FourConcurrentClientsLoseNoReply) {
    const std::string name = "T410 shared";
    const auto sim = printerBehind(name);
    // Every client is a separate tgspool-read process started on the same queue at the same
    // moment.
    const auto reader = tgtest::programBesideTest("tgspool-read");
    for (int round = 0; round < 5; ++round) {
        std::vector<pid_t> clients;
        for (int client = 0; client < 4; ++client) {
            const pid_t pid = ::fork();
            if (pid == 0) {
                // The child's output goes to /dev/null, and exit code 127 marks an exec failure.
                // Each child must exit with status 0.
                const int devNull = ::open("/dev/null", O_WRONLY);
                ::dup2(devNull, STDOUT_FILENO);
                ::execl(reader.c_str(), reader.c_str(), name.c_str(), static_cast<char*>(nullptr));
                ::_exit(127);
            }
            clients.push_back(pid);
        }
        for (const pid_t pid : clients) {
            int status = -1;
            ::waitpid(pid, &status, 0);
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "round " << round;
        }
    }
}

// Eight programs on two printers, each reading in turn status and
// parameters: no reply is lost or goes to another printer's reader. The
// spooler benchmark runs the same with 500 reads each.
TEST_F(CupsChannelTest, EightProgramsOnTwoPrintersLoseAndMixNoReply) {
    // The two printers get different statuses, so an answer delivered to the wrong printer's
    // reader is detected.
    const auto first = printerBehind("T410 load A");
    const auto second = printerBehind("T410 load B");
    ASSERT_EQ(first->control("status 21"), "ok");
    ASSERT_EQ(second->control("status 42"), "ok");
    ::unsetenv("TGSPOOL_TRACE");
    // Each printer's answers are read once, one printer at a time, and the load run then compares
    // every concurrent read against them.
    std::vector<tgtest::LoadPrinter> printers{{"T410 load A", {}}, {"T410 load B", {}}};
    for (auto& printer : printers)
        ASSERT_TRUE(tgtest::readPrinterAnswers(printer.name, printer.answers)) << printer.name;
    ASSERT_EQ(printers[0].answers.status, 21);
    ASSERT_EQ(printers[1].answers.status, 42);
    const tgtest::ReadLoadResult result = tgtest::runSpoolReadLoad(printers, 8, 6);
    EXPECT_EQ(result.processesLost, 0);
    // 8 processes times 6 reads each gives 48 reads.
    EXPECT_EQ(result.reads, 48);
    EXPECT_EQ(result.failedReads(), 0);
    EXPECT_EQ(result.wrongAnswers, 0);
}

TEST_F(CupsChannelTest, AnOrdinaryUserReadsThroughTheQueue) {
    const std::string name = "T410 for everyone";
    const auto sim = printerBehind(name);
    const auto reader = tgtest::programBesideTest("tgspool-read");
    const pid_t pid = ::fork();
    if (pid == 0) {
        const int devNull = ::open("/dev/null", O_WRONLY);
        ::dup2(devNull, STDOUT_FILENO);
        // The group is changed before the user, because after setuid the process can no longer
        // change its group. If either change fails, the child exits 126 and the final check fails.
        if (::setgid(65534) != 0 || ::setuid(65534) != 0)
            ::_exit(126);
        if (::access(reader.c_str(), X_OK) != 0)
            ::_exit(125);
        ::execl(reader.c_str(), reader.c_str(), name.c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    int status = -1;
    ::waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    // Exit code 125 means the reader is not executable for uid 65534, which skips the test instead
    // of failing it.
    if (WEXITSTATUS(status) == 125)
        GTEST_SKIP() << "the user nobody cannot run " << reader;
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

}  // namespace
