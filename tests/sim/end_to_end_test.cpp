// SPDX-License-Identifier: Apache-2.0
// The simulator program over real sockets: 127.0.0.1 TCP and the device
// endpoint, started and stopped by each test.
#include "open_descriptor_count.h"
#include "program_run.h"
#include "raster_job.h"
#include "raw_client.h"
#include "sim_process.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>

namespace {

using tgtest::Bytes;
using tgtest::concat;
using tgtest::parameterRequest;
using tgtest::RawClient;
using tgtest::SimProcess;
using tgtest::statusRequest;
using tgtest::textBytes;

// One exchange as a network client makes it: send, read the answer (if
// any), shut down, and see the simulator close its end.
Bytes exchange(uint16_t port, const Bytes& command, bool expectAnswer) {
    RawClient client = RawClient::tcp(port);
    client.send(command);
    // When no answer is expected, nothing is read before the shutdown, so a set command that
    // answers nothing goes straight to the close check.
    Bytes answer = expectAnswer ? client.receiveAnswer() : Bytes{};
    client.shutdownSending();
    // An empty read until close shows the simulator sent nothing after the answer and closed its
    // end once this side stopped sending. It is an EXPECT, so stray bytes fail the test but the
    // answer is still returned.
    EXPECT_TRUE(client.receiveUntilClosed().empty());
    return answer;
}

// ESC, a text head and raw bytes. The set-then-read-back test expects the first 14 raw bytes back
// at offsets 50 to 63 of the parameter answer.
const Bytes kSetAdjustments = concat({{0x1B},
                                      textBytes("KVT;Z2;2,"),
                                      {0xF6, 0x05, 0xFF, 0xE7, 0x00, 0x0A, 0x00, 0x00, 0x0A, 0x00, 0x00, 0x00,
                                       0x00, 0x01, 0x00, 0x00, 0x0A, 0x00}});

// The read-back tests expect this address at offsets 84 to 87 of the parameter answer as 10, 0, 0,
// 1.
const Bytes kSetIpAddress = concat({{0x1B}, textBytes("IP;2,010,000,000,001"), {0x0A, 0x00}});

TEST(SimEndToEndTest, StatusAnswerFollowsTheControlledStatus) {
    SimProcess sim;
    EXPECT_EQ(sim.control("status 7"), "ok");
    // Status 7 comes back as the two ASCII digits '0' '7', between two head bytes and CR LF.
    EXPECT_EQ(exchange(sim.port(), statusRequest(), true), (Bytes{0x01, 0x02, '0', '7', 0x0D, 0x0A}));
    // 100 is past the highest status the simulator takes, so the control line answers with text
    // that starts "error: ". rfind with position 0 is a starts-with check.
    EXPECT_EQ(sim.control("status 100").rfind("error: ", 0), 0u);
}

TEST(SimEndToEndTest, SetThenReadBackOverSeparateConnections) {
    SimProcess sim;
    EXPECT_EQ(sim.control("dip 10 1"), "ok");
    // Both set commands travel in one connection and get no answer. The read comes over a second
    // connection, so the settings must outlive the connection that made them.
    exchange(sim.port(), concat({kSetAdjustments, kSetIpAddress}), false);
    const Bytes answer = exchange(sim.port(), parameterRequest(), true);
    // 228 bytes is the length of a whole parameter answer. The ASSERT stops the test before the
    // offsets below could read past a shorter answer.
    ASSERT_EQ(answer.size(), 228u);
    // The first two bytes, taken as a big-endian word, must not be zero. The ZeroFirstWord fault
    // in the simulator tests is what clears them.
    EXPECT_NE(answer[0] * 256 + answer[1], 0);
    EXPECT_EQ(answer[24], 0x02);
    EXPECT_EQ(Bytes(answer.begin() + 50, answer.begin() + 64),
              (Bytes{0xF6, 0x05, 0xFF, 0xE7, 0x00, 0x0A, 0x00, 0x00, 0x0A, 0x00, 0x00, 0x00, 0x00, 0x01}));
    EXPECT_EQ(Bytes(answer.begin() + 84, answer.begin() + 88), (Bytes{10, 0, 0, 1}));
}

TEST(SimEndToEndTest, DeviceEndpointAnswersAWholeDocument) {
    // The process id in the name keeps test runs that happen at the same time from sharing one
    // socket path.
    const std::string path = "/tmp/t410sim-device-" + std::to_string(getpid()) + ".sock";
    // The "unix:" prefix asks for the device endpoint on a Unix-domain socket at the path. The
    // simulator must report back the same path.
    SimProcess sim({"--device", "unix:" + path});
    EXPECT_EQ(sim.devicePath(), path);

    RawClient writer = RawClient::unixSocket(path);
    writer.send(kSetIpAddress);
    writer.shutdownSending();
    // The writer only sends and closes. An empty read shows the set command got no answer over the
    // device endpoint either.
    EXPECT_TRUE(writer.receiveUntilClosed().empty());

    RawClient reader = RawClient::unixSocket(path);
    reader.send(parameterRequest());
    reader.shutdownSending();
    // Nothing is read before the sending side is shut down. The answer is everything received
    // until the simulator closes, so it must come after the end of the input.
    const Bytes answer = reader.receiveUntilClosed();
    ASSERT_EQ(answer.size(), 228u);
    EXPECT_EQ(Bytes(answer.begin() + 84, answer.begin() + 88), (Bytes{10, 0, 0, 1}));

    sim.stop();
    // access returns non-zero when the file is gone, so this checks that stop() leaves no socket
    // file at the path.
    EXPECT_NE(access(path.c_str(), F_OK), 0) << "the device socket is removed at the end";
}

TEST(SimEndToEndTest, SplitAnswersArriveWholeAndEarlyTerminatorShowsInside) {
    SimProcess sim({"--fault", "split-answer"});
    // Under split-answer the status is sent in pieces, and receiveAnswer must still put it
    // together into the usual six bytes.
    const Bytes status = exchange(sim.port(), statusRequest(), true);
    EXPECT_EQ(status, (Bytes{0x01, 0x02, '0', '0', 0x0D, 0x0A}));

    // This fault is added on top of split-answer. The ConnectionFaults test shows that "fault
    // none" is needed to clear earlier ones.
    EXPECT_EQ(sim.control("fault early-terminator"), "ok");
    RawClient client = RawClient::tcp(sim.port());
    client.send(statusRequest());
    client.shutdownSending();
    // The exchange is read until close rather than as one answer, so every byte sent is compared,
    // including the CR LF that now appears after the first digit.
    EXPECT_EQ(client.receiveUntilClosed(), (Bytes{0x01, 0x02, '0', 0x0D, 0x0A, '0', 0x0D, 0x0A}));
}

TEST(SimEndToEndTest, NoAnswerStillClosesAfterShutdown) {
    SimProcess sim({"--fault", "no-answer"});
    RawClient client = RawClient::tcp(sim.port());
    client.send(parameterRequest());
    client.shutdownSending();
    // A request that gets no answer still sees the connection closed once the client shuts down
    // its sending side.
    EXPECT_TRUE(client.receiveUntilClosed().empty());
}

TEST(SimEndToEndTest, ConnectionFaults) {
    SimProcess sim({"--fault", "unsolicited-bytes"});
    // The status is set before any connection, so the unsolicited bytes below carry 3 as the
    // digits '0' '3'.
    EXPECT_EQ(sim.control("status 3"), "ok");
    {
        RawClient client = RawClient::tcp(sim.port());
        // Nothing is sent on this connection. The status answer comes from the simulator as soon
        // as the connection is made.
        EXPECT_EQ(client.receiveAnswer(), (Bytes{0x01, 0x02, '0', '3', 0x0D, 0x0A}));
    }
    // unsolicited-bytes is cleared first, so the next connection sees close-at-once alone.
    EXPECT_EQ(sim.control("fault none"), "ok");
    EXPECT_EQ(sim.control("fault close-at-once"), "ok");
    {
        RawClient client = RawClient::tcp(sim.port());
        // Without sending anything, the client sees the connection closed with no bytes.
        EXPECT_TRUE(client.receiveUntilClosed().empty());
    }
}

TEST(SimEndToEndTest, KeepOpenHoldsTheConnectionUntilFaultsAreCleared) {
    SimProcess sim({"--fault", "keep-open"});
    RawClient held = RawClient::tcp(sim.port());
    held.send(kSetIpAddress);
    held.shutdownSending();
    // The held connection was accepted before this probe connected and the
    // probe's answer takes at least one more round of the simulator's loop,
    // so the shutdown above has been taken in once the answer is here.
    RawClient probe = RawClient::tcp(sim.port());
    probe.send(statusRequest());
    // The probe's answer is thrown away. It only marks that the simulator has already seen the
    // held connection's shutdown.
    probe.receiveAnswer();
    // Even after that shutdown has been taken in, keep-open leaves the held connection open.
    EXPECT_FALSE(held.closedByPeer());

    EXPECT_EQ(sim.control("fault none"), "ok");
    // Clearing the faults lets the simulator close the held connection. No bytes come first,
    // because the set-address command answers nothing.
    EXPECT_TRUE(held.receiveUntilClosed().empty());
}

TEST(SimEndToEndTest, StateIsLoadedAndSavedOnSigterm) {
    const std::string path = "/tmp/t410sim-state-" + std::to_string(getpid()) + ".txt";
    // The file is written before the simulator starts, so the read below shows it was loaded.
    std::ofstream(path) << "stored.port 256\n";
    {
        SimProcess sim({"--state", path});
        const Bytes answer = exchange(sim.port(), parameterRequest(), true);
        // Port 256 is read back big-endian at offsets 96 and 97 as 0x01 0x00. This matches the
        // {0x01, 0x00} port bytes seen at those offsets in the simulator tests.
        EXPECT_EQ(answer[96], 0x01);
        EXPECT_EQ(answer[97], 0x00);
        exchange(sim.port(),
                 concat({{0x1B}, textBytes("KVT;Z2;1,"), {0x81, 0x42, 0, 0, 0x24, 0, 0, 0, 0x0A, 0}}), false);
        EXPECT_EQ(sim.control("status 12"), "ok");
        // SIGTERM is sent directly so the save on that signal is what gets tested. stop() then
        // collects the wait status.
        ASSERT_EQ(kill(sim.pid(), SIGTERM), 0);
        const int status = sim.stop();
        // After SIGTERM the simulator must exit normally with status 0, not be ended by the
        // signal.
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    }
    std::stringstream saved;
    saved << std::ifstream(path).rdbuf();
    EXPECT_NE(saved.str().find("status 12\n"), std::string::npos) << saved.str();
    EXPECT_NE(saved.str().find("stored.parameters 81 42 24\n"), std::string::npos) << saved.str();
    // The port line that was loaded, and not changed during the run, must be saved again too.
    EXPECT_NE(saved.str().find("stored.port 256\n"), std::string::npos) << saved.str();
    std::remove(path.c_str());
}

// A state file that is a pipe, a directory, far too large, or holds a long
// key full of terminal controls stops the simulator at once with one short
// line on stderr, escaped, and is left as it was.
TEST(SimEndToEndTest, AStateFileThatCannotBeTakenStopsItWithAShortEscapedMessage) {
    char pattern[] = "/tmp/t410sim-hostile-XXXXXX";
    // mkdtemp replaces the XXXXXX in the buffer itself, so pattern then holds the new folder's
    // name.
    ASSERT_NE(mkdtemp(pattern), nullptr);
    const std::filesystem::path folder = pattern;
    const std::string hostileKey =
        std::string("\x1b]0;owned\x07\xE2\x80\xAE\0", 14) + std::string(20000, 'k');
    struct Case {
        const char* name;
        std::function<void(const std::filesystem::path&)> make;
        std::string message;
    };
    const Case cases[] = {
        {"pipe", [](const auto& path) { ASSERT_EQ(mkfifo(path.c_str(), 0600), 0); }, "not a regular file"},
        {"directory", [](const auto& path) { std::filesystem::create_directory(path); },
         "not a regular file"},
        {"sparse",
         [](const auto& path) {
             // O_EXCL makes open fail if anything already exists at the path, so the file is
             // always newly made.
             const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0600);
             ASSERT_GE(fd, 0);
             // Truncating to 1 << 30 bytes (1 GiB) makes a file far above the 65536-byte limit
             // without writing any data.
             EXPECT_EQ(ftruncate(fd, off_t{1} << 30), 0);
             close(fd);
         },
         "larger than 65536 bytes"},
        {"hostile-key",
         [&](const auto& path) {
             std::ofstream(path, std::ios::binary) << "status 1\n" << hostileKey << " 1\n";
         },
         "state file line 2: unknown key \"\\x1B]0;owned\\x07\\u202E\\x00kkkk"},
    };
    for (const auto& hostile : cases) {
        const auto path = folder / hostile.name;
        hostile.make(path);
        // symlink_status does not follow links. The type recorded here is checked again after the
        // run, so a pipe must still be a pipe and a directory a directory.
        const auto before = std::filesystem::symlink_status(path).type();
        // file_size is only asked of a regular file, because a pipe or directory has no size to
        // compare.
        const auto sizeBefore =
            before == std::filesystem::file_type::regular ? std::filesystem::file_size(path) : 0;
        const tgtest::ProgramRun run =
            tgtest::runProgram(SimProcess::programPath(), {"--state", path.string()}, folder);
        EXPECT_EQ(run.exitStatus, 1) << hostile.name;
        EXPECT_NE(run.err.find(hostile.message), std::string::npos) << run.err;
        // The message must stay under 300 bytes even though the key alone is over 20000 bytes.
        EXPECT_LT(run.err.size(), 300u) << hostile.name;
        EXPECT_EQ(run.err.find('\x1b'), std::string::npos);
        EXPECT_EQ(run.err.find('\0'), std::string::npos);
        // Exactly one newline means the message is a single line, and no raw ESC or NUL from the
        // file may reach the terminal.
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
        EXPECT_EQ(std::filesystem::symlink_status(path).type(), before) << hostile.name;
        if (before == std::filesystem::file_type::regular) {
            // An unchanged size shows the regular file was not truncated or rewritten on the way
            // out.
            EXPECT_EQ(std::filesystem::file_size(path), sizeBefore) << hostile.name;
        }
    }
    std::filesystem::remove_all(folder);
}

TEST(SimEndToEndTest, StoppingTheSimulatorLeavesNoDescriptorBehind) {
    // The count is taken in this test process before the simulator starts, and again after the
    // block has destroyed it.
    const int before = tgtest::openDescriptorCount();
    {
        SimProcess sim;
        exchange(sim.port(), statusRequest(), true);
    }
    EXPECT_EQ(tgtest::openDescriptorCount(), before);
}

}  // namespace

TEST(SimEndToEndTest, DamagedPrintJobSavesNoPageAndThePrinterStillAnswers) {
    char folder[] = "/tmp/t410-pages-XXXXXX";
    ASSERT_NE(mkdtemp(folder), nullptr);
    {
        SimProcess sim({"--print-dir", folder});
        RawClient job = RawClient::tcp(sim.port());
        job.send(concat({textBytes("RaS2"), Bytes(5000, 0xFF)}));  // a sync word, then no page header
        job.shutdownSending();
        // A job with no page header gets no answer, and the connection is closed after the
        // client's shutdown.
        EXPECT_TRUE(job.receiveUntilClosed().empty());
        ASSERT_EQ(sim.control("status 7"), "ok");
        // A status exchange after the damaged job shows the simulator still answers new
        // connections.
        EXPECT_EQ(exchange(sim.port(), statusRequest(), true), (Bytes{0x01, 0x02, '0', '7', 0x0D, 0x0A}));
    }
    // rmdir only removes an empty directory, so its success proves no page file or partial file
    // was left.
    EXPECT_EQ(rmdir(folder), 0) << "the folder should hold no page";
}

// The simulator's peak resident memory in bytes, from /proc.
size_t peakMemoryOf(pid_t pid) {
    // VmHWM is the peak resident set size. /proc gives it in kB on a line of its own.
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmHWM:", 0) == 0) {
            // substr(6) skips "VmHWM:", and stoul skips the spaces and stops at " kB". For
            // example, "VmHWM:   2048 kB" gives 2048 * 1024 bytes.
            return std::stoul(line.substr(6)) * 1024;
        }
    }
    // If no VmHWM line is read, for example because the file could not be opened, the result is 0.
    return 0;
}

TEST(SimEndToEndTest, PrintingALargePageHoldsUpNoOtherConnectionAndTakesLittleMemory) {
    char folder[] = "/tmp/t410-pages-XXXXXX";
    ASSERT_NE(mkdtemp(folder), nullptr);
    {
        SimProcess sim({"--print-dir", folder});
        // 20000 x 4000 grey dots: 80 MB of pixels in a job of a few kilobytes.
        RawClient job = RawClient::tcp(sim.port());
        // The job's sending side stays open while the status exchange below runs over a second
        // connection.
        job.send(simtest::job({simtest::greyPage(20000, 4000, 0x80)}));
        job.shutdownSending();
        ASSERT_EQ(sim.control("status 7"), "ok");
        EXPECT_EQ(exchange(sim.port(), statusRequest(), true), (Bytes{0x01, 0x02, '0', '7', 0x0D, 0x0A}));
        EXPECT_FALSE(job.closedByPeer()) << "the status was answered only after the page was printed";
        // The page takes a few seconds on a busy machine: a bounded number of waits.
        bool closed = false;
        // A runtime_error out of receiveUntilClosed is caught and the read tried again. This
        // allows at most 12 tries in all.
        for (int wait = 0; wait < 12 && !closed; ++wait) {
            try {
                EXPECT_TRUE(job.receiveUntilClosed().empty());
                closed = true;
            } catch (const std::runtime_error&) {
            }
        }
        EXPECT_TRUE(closed);
        // A 48 MiB peak for a page of 80 MB of pixels shows the page was never held whole in
        // memory.
        EXPECT_LT(peakMemoryOf(sim.pid()), size_t{48} << 20);
    }
    // The first page of the first job is saved under the name job-1-page-1.png.
    EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(folder) / "job-1-page-1.png"));
    std::filesystem::remove_all(folder);
}

TEST(SimEndToEndTest, AJobWrittenWholeAndClosedWhileThePrinterIsBusyIsPrintedWhole) {
    char folder[] = "/tmp/t410-pages-XXXXXX";
    ASSERT_NE(mkdtemp(folder), nullptr);
    // The second page's file is the sign that the end of the job, written while the first page
    // printed, was taken in.
    const std::filesystem::path secondPage = std::filesystem::path(folder) / "job-1-page-2.png";
    {
        const std::string device = std::string(folder) + "/t410.sock";
        SimProcess sim({"--device", "unix:" + device, "--print-dir", folder});
        {
            // While the first page prints, the printer takes in what it may hold of the
            // second (about 315 KB) and stops reading; the client puts the rest into the
            // socket and closes it.
            RawClient job = RawClient::unixSocket(sim.devicePath());
            // The second page uses one line per record, so its bytes grow with its 1000 lines. The
            // job is destroyed at the end of the block, which closes its socket without waiting.
            job.send(simtest::job(
                {simtest::greyPage(20000, 4000, 0x80), simtest::greyPage(20000, 1000, 0x40, 1)}));
        }
        // Polling at 10 ms for at most 6000 rounds gives the two pages up to about 60 seconds
        // before the simulator is stopped.
        for (int wait = 0; wait < 6000 && !std::filesystem::exists(secondPage); ++wait) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }
    EXPECT_TRUE(std::filesystem::exists(secondPage)) << "the end of the job was lost";
    std::filesystem::remove_all(folder);
}
