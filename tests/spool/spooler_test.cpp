// SPDX-License-Identifier: Apache-2.0
// The spooler stand-in through its own calls: printers and ports made with
// the real tgspool, documents delivered by the port monitor to the printer
// simulator's device endpoint or to a file.
#include "spool/spooler.h"

#include "file_descriptor.h"
#include "sim_process.h"
#include "spool/reply_layout.h"
#include "spool_fixture.h"

#include <fcntl.h>
#include <poll.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <fstream>
#include <future>
#include <iterator>
#include <thread>

namespace spooltest {
namespace {

using Bytes = std::vector<std::uint8_t>;
using spool::reply::kAnswerOffset;
using spool::reply::kPresenceWordOffset;

// Expected length of the answer to kParameterRequest. With the 8-byte head that replyValue puts
// before an answer, bufferSize gives 228 + 8 = 236.
constexpr std::size_t kParameterAnswerLength = 228;

const Bytes kStatusRequest{0x1B, 'W', 'S', 0x0A, 0x00};
// Eleven bytes long; NoEarlierReplyIsServedForALaterRequest writes it with a literal length of 11.
const Bytes kParameterRequest{0x1B, 'K', 'V', 'T', ';', 'Z', '2', ';', '0', 0x0A, 0x00};
const Bytes kReset{0x1B, 'Z', '0', 0x0A, 0x00};

class SpoolerTest : public SpoolFixture {
protected:
    // EXPECT, not ASSERT: a failed open is reported with lastError, returns a null handle, and the
    // test goes on.
    spool::PrinterHandle open(const std::string& name, std::uint32_t access = spool::PRINTER_ACCESS_USE) {
        spool::PrinterHandle printer = nullptr;
        EXPECT_TRUE(spool::OpenPrinter(name, &printer, spool::PrinterDefaults{access})) << spool::lastError();
        return printer;
    }

    // Starts, writes and ends one document; returns its job.
    std::uint32_t print(spool::PrinterHandle printer, const std::string& documentName, const Bytes& bytes) {
        // A job number of 0 means StartDocPrinter failed. The document name is what
        // isReadingDocument examines, so it decides whether the job waits for a reply.
        const std::uint32_t job = spool::StartDocPrinter(printer, spool::DocInfo1{documentName});
        EXPECT_NE(job, 0u) << spool::lastError();
        std::uint32_t written = 0;
        // The whole document goes in one WritePrinter call, and written must come back as its full
        // size.
        EXPECT_TRUE(
            spool::WritePrinter(printer, bytes.data(), static_cast<std::uint32_t>(bytes.size()), &written));
        EXPECT_EQ(written, bytes.size());
        EXPECT_TRUE(spool::EndDocPrinter(printer));
        return job;
    }

    // Prints one document and waits for its port monitor (closing the handle does).
    std::uint32_t printAndClose(const std::string& printerName, const std::string& documentName,
                                const Bytes& bytes) {
        spool::PrinterHandle printer = open(printerName);
        const std::uint32_t job = print(printer, documentName, bytes);
        EXPECT_TRUE(spool::ClosePrinter(printer));
        return job;
    }

    // The printer data value, or the error number of the read.
    std::uint32_t readValue(const std::string& printerName, const std::string& valueName, Bytes& value) {
        // Opens its own handle so each read sees the state after earlier closes. The 512 bytes of
        // 0xEE keep unwritten bytes visible. On success the buffer is cut to needed; on failure it
        // stays 512 bytes and the returned error number, such as ENOENT or ERANGE, is the result.
        spool::PrinterHandle printer = open(printerName);
        value.assign(512, 0xEE);
        std::uint32_t needed = 0;
        std::uint32_t type = 0;
        const std::uint32_t result = spool::GetPrinterData(printer, valueName, &type, value.data(),
                                                           static_cast<std::uint32_t>(value.size()), &needed);
        if (result == 0)
            value.resize(needed);
        spool::ClosePrinter(printer);
        return result;
    }

    // Kept inside the test folder. PortTarget::parse refuses long unix paths, as its 201-byte case
    // shows, so the temporary folder's path must stay short.
    std::string simDevice() const { return (m_folder / "device.sock").string(); }
};

TEST_F(SpoolerTest, ReadingDocumentPublishesTheReplyUnderThePrinterName) {
    // One printer simulator serves both targets: its device socket and its raw TCP port.
    tgtest::SimProcess sim({"--device", "unix:" + simDevice()});
    // The answer bytes '0', '7' checked below match this status 7.
    ASSERT_EQ(sim.control("status 7"), "ok");
    const std::pair<std::string, std::string> printers[] = {
        {"T410 on the device socket", "unix:" + sim.devicePath()},
        {"T410 over raw TCP", "tcp:127.0.0.1:" + std::to_string(sim.port())},
    };
    for (const auto& [name, target] : printers) {
        // Port and printer share the name, so each loop pass adds its own port.
        installPrinter(name, name, target);
        printAndClose(name, "Tgq4mon_DllGetStatus", kStatusRequest);
        Bytes value;
        ASSERT_EQ(readValue(name, "GetDevRes," + name + ",", value), 0u) << name;
        ASSERT_GE(value.size(), kAnswerOffset + 4);
        // Bytes before the presence word are zero, the presence word itself is not, and the answer
        // starts at kAnswerOffset.
        EXPECT_EQ(Bytes(value.begin(), value.begin() + kPresenceWordOffset), Bytes(kPresenceWordOffset, 0));
        EXPECT_NE(Bytes(value.begin() + kPresenceWordOffset, value.begin() + kAnswerOffset), Bytes(4, 0));
        EXPECT_EQ(Bytes(value.begin() + kAnswerOffset, value.begin() + kAnswerOffset + 4),
                  (Bytes{0x01, 0x02, '0', '7'}))
            << name;
        // A reading document that got its reply leaves no job behind.
        EXPECT_TRUE(queuedJobs().empty());

        printAndClose(name, "Tgq4mon_DllGetParam", kParameterRequest);
        // Read under the same name. The parameter answer has replaced the status answer, so the
        // size now follows kParameterAnswerLength.
        ASSERT_EQ(readValue(name, "GetDevRes," + name + ",", value), 0u);
        // fits the reader's 236-byte buffer exactly
        EXPECT_EQ(value.size(), spool::reply::bufferSize(kParameterAnswerLength)) << name;
    }
}

// A printer on a device: the test holds the master side of a pseudo-terminal
// in raw mode, the port's target is its slave device.
class DevicePrinter {
public:
    // posix_openpt, grantpt and unlockpt must all succeed before the slave device named by ptsname
    // can be opened.
    DevicePrinter() : m_master(::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC)) {
        EXPECT_TRUE(m_master.valid());
        EXPECT_EQ(::grantpt(m_master.get()), 0);
        EXPECT_EQ(::unlockpt(m_master.get()), 0);
        // Raw mode keeps the line discipline from altering bytes. Otherwise output processing
        // would turn each 0x0A the port monitor writes into 0x0D 0x0A, and a reply written on the
        // master would be echoed back and held until a line end.
        termios raw{};
        EXPECT_EQ(::tcgetattr(m_master.get(), &raw), 0);
        ::cfmakeraw(&raw);
        EXPECT_EQ(::tcsetattr(m_master.get(), TCSANOW, &raw), 0);
        m_path = ::ptsname(m_master.get());
        // Held open so that the port monitor's close is no hang-up, which
        // would drop what it wrote last.
        m_slave = spool::FileDescriptor(::open(m_path.c_str(), O_RDWR | O_NOCTTY | O_CLOEXEC));
        EXPECT_TRUE(m_slave.valid());
    }
    const std::string& path() const { return m_path; }

    // Bytes that wait for the reader of the device before anything is sent.
    void sendUnasked(const Bytes& bytes) {
        // Written before any document, these bytes wait in the slave's input.
        // DevicePortGetsTheDocumentAndGivesTheFreshReply expects them never to appear in a reply
        // value.
        ASSERT_EQ(::write(m_master.get(), bytes.data(), bytes.size()), ssize_t(bytes.size()));
    }

    // Receives `expected` bytes of document (bounded), then sends `reply`.
    std::thread answer(std::size_t expected, Bytes reply, Bytes& received) {
        // The thread holds this and received by reference, so it must be joined before received is
        // read or the DevicePrinter is destroyed. Reading stops after expected bytes or 100 reads.
        // The reply is then written even if fewer bytes arrived, and an empty reply writes
        // nothing.
        return std::thread([this, expected, reply, &received] {
            std::uint8_t buffer[256];
            for (int reads = 0; reads < 100 && received.size() < expected; ++reads) {
                pollfd entry{m_master.get(), POLLIN, 0};
                // poll returns 1 only when the one descriptor is readable. A timeout after 5000 ms
                // returns 0 and an error returns -1, and both end the loop, as does a read of zero
                // or less.
                if (::poll(&entry, 1, 5000) != 1)
                    break;
                const ssize_t count = ::read(m_master.get(), buffer, sizeof buffer);
                if (count <= 0)
                    break;
                received.insert(received.end(), buffer, buffer + count);
            }
            if (!reply.empty()) {
                EXPECT_EQ(::write(m_master.get(), reply.data(), reply.size()), ssize_t(reply.size()));
            }
        });
    }

private:
    spool::FileDescriptor m_master;
    std::string m_path;
    // Declared after m_master, so it is closed before the master when a DevicePrinter is
    // destroyed.
    spool::FileDescriptor m_slave;
};

TEST_F(SpoolerTest, DevicePortGetsTheDocumentAndGivesTheFreshReply) {
    DevicePrinter device;
    installPrinter("T410", "USB001", "device:" + device.path());
    device.sendUnasked({'S', 'T', 'A', 'L', 'E'});  // a late reply from before: never served

    const Bytes reply{0x01, 0x02, '0', '5', '\r', '\n'};
    Bytes received;
    // Started before printing so the answer thread reads while the port monitor writes.
    // printAndClose returns only after the port monitor is done, so the join follows it.
    std::thread printer = device.answer(kStatusRequest.size(), reply, received);
    printAndClose("T410", "Tgq4mon_DllGetStatus", kStatusRequest);
    printer.join();
    EXPECT_EQ(received, kStatusRequest);
    Bytes value;
    ASSERT_EQ(readValue("T410", "GetDevRes,T410,", value), 0u);
    // Everything after kAnswerOffset equals the 6-byte reply, so neither the earlier STALE bytes
    // nor anything else entered the value.
    EXPECT_EQ(Bytes(value.begin() + kAnswerOffset, value.end()), reply);

    received.clear();
    // Assigning to a std::thread that is still joinable calls std::terminate, so the first thread
    // was joined above. The reset document gets an empty reply, meaning no answer is written.
    printer = device.answer(kReset.size(), {}, received);
    printAndClose("T410", "Tgq4mon_DllResetprinter", kReset);
    printer.join();
    EXPECT_EQ(received, kReset);
    EXPECT_TRUE(queuedJobs().empty());
}

TEST_F(SpoolerTest, NoEarlierReplyIsServedForALaterRequest) {
    tgtest::SimProcess sim({"--device", "unix:" + simDevice()});
    installPrinter("T410", "USB001", "unix:" + sim.devicePath());
    printAndClose("T410", "Tgq4mon_DllGetStatus", kStatusRequest);
    Bytes value;
    ASSERT_EQ(readValue("T410", "GetDevRes,T410,", value), 0u);

    // From here the simulator leaves requests unanswered, so no new reply can arrive.
    ASSERT_EQ(sim.control("fault no-answer"), "ok");
    spool::PrinterHandle printer = open("T410");
    const std::uint32_t job = spool::StartDocPrinter(printer, spool::DocInfo1{"Tgq4mon_DllGetParam"});
    ASSERT_NE(job, 0u);
    EXPECT_EQ(readValue("T410", "GetDevRes,T410,", value), std::uint32_t{ENOENT});  // gone at the start
    std::uint32_t written = 0;
    ASSERT_TRUE(spool::WritePrinter(printer, kParameterRequest.data(), 11, &written));
    ASSERT_TRUE(spool::EndDocPrinter(printer));
    // No answer comes, yet ClosePrinter returns; the job is left in the queue instead of holding
    // the caller.
    ASSERT_TRUE(spool::ClosePrinter(printer));  // waits for the port monitor
    // Still ENOENT: the status reply from before is not served for this request.
    EXPECT_EQ(readValue("T410", "GetDevRes,T410,", value), std::uint32_t{ENOENT});

    // The unanswered job waits in the queue until it is cancelled.
    auto jobs = queuedJobs();
    ASSERT_EQ(jobs.size(), 1u);
    EXPECT_EQ(jobs[0].jobId, job);
    EXPECT_EQ(jobs[0].state, "waiting for reply");
    printer = open("T410");
    EXPECT_TRUE(spool::SetJob(printer, job, spool::JOB_CONTROL_CANCEL));
    // The second cancel of the same job fails, as the first removed it.
    EXPECT_FALSE(spool::SetJob(printer, job, spool::JOB_CONTROL_CANCEL));
    EXPECT_EQ(spool::lastError(), ENOENT);
    spool::ClosePrinter(printer);
    EXPECT_TRUE(queuedJobs().empty());
}

TEST_F(SpoolerTest, OtherDocumentsReachTheTargetByteForByte) {
    const auto output = m_folder / "file-port.prn";
    // FILE: is the port name here, and the target names the output file inside the test folder.
    installPrinter("T410 on file", "FILE:", "file:" + output.string());
    const Bytes setParameters{0x1B, 'K', 'V',  'T',  ';',  'Z',  '2', ';',
                              '1',  ',', 0x0A, 0x00, 0x0D, 0x0A, 0x00};
    printAndClose("T410 on file", "Tgq4mon_DllSetParam", setParameters);
    printAndClose("T410 on file", "testprint", kReset);

    std::ifstream in(output, std::ios::binary);
    const Bytes written{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // Neither document name is a reading document, so no reply is awaited. The file must hold both
    // documents back to back in print order, so the second job did not replace the first.
    Bytes expected = setParameters;
    expected.insert(expected.end(), kReset.begin(), kReset.end());
    EXPECT_EQ(written, expected);
    EXPECT_TRUE(queuedJobs().empty());
}

TEST_F(SpoolerTest, ADocumentThatCannotBeDeliveredStaysQueuedAsFailed) {
    // No socket is ever created at this path, so delivery fails.
    installPrinter("T410", "USB001", "unix:" + (m_folder / "nobody-listens.sock").string());
    const std::uint32_t job = printAndClose("T410", "Tgq4mon_DllSetParam", kReset);
    const auto jobs = queuedJobs();
    ASSERT_EQ(jobs.size(), 1u);
    EXPECT_EQ(jobs[0].jobId, job);
    EXPECT_EQ(jobs[0].documentName, "Tgq4mon_DllSetParam");
    // The failed job stays listed, with a state that starts with failed: and gives the reason.
    EXPECT_TRUE(jobs[0].state.starts_with("failed: ")) << jobs[0].state;

    // Removing the printer through tgspool also removes its queued job.
    install({"remove-printer", "T410"});
    EXPECT_TRUE(queuedJobs().empty());
}

TEST_F(SpoolerTest, ADeviceThatCannotBeOpenedIsNamedInTheFailure) {
    const std::string device = (m_folder / "lp9").string();
    installPrinter("T410", "USB001", "device:" + device);
    printAndClose("T410", "Tgq4mon_DllSetParam", kReset);
    const auto jobs = queuedJobs();
    ASSERT_EQ(jobs.size(), 1u);
    // The whole state is pinned: the deviceOpenFailure text for ENOENT, naming the device path.
    EXPECT_EQ(jobs[0].state, "failed: cannot open the printer device " + device +
                                 ": No such file or directory. Is the printer connected and switched on?");
}

// A "FILE:" port may name a pipe that another program reads. With nobody
// reading, the document fails at once instead of holding ClosePrinter; with
// a reader it arrives.
TEST_F(SpoolerTest, AFilePortOnAPipeNeverHoldsTheCaller) {
    const auto pipe = m_folder / "port.fifo";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    installPrinter("T410 on a pipe", "FILE:", "file:" + pipe.string());

    // Printing runs on another thread, so a ClosePrinter blocked on the pipe cannot hang the test;
    // it gets 10 seconds.
    auto printing = std::async(
        std::launch::async, [&] { return printAndClose("T410 on a pipe", "Tgq4mon_DllSetParam", kReset); });
    if (printing.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
        ADD_FAILURE() << "ClosePrinter still waits for a pipe that nobody reads";
        // Opening the read end lets a writer blocked in open on the pipe continue, so wait()
        // returns. The read end closes when release leaves scope.
        spool::FileDescriptor release(::open(pipe.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
        printing.wait();
    }
    // get rethrows anything the printing thread threw.
    const std::uint32_t job = printing.get();
    auto jobs = queuedJobs();
    ASSERT_EQ(jobs.size(), 1u);
    EXPECT_EQ(jobs[0].jobId, job);
    EXPECT_TRUE(jobs[0].state.starts_with("failed: ")) << jobs[0].state;
    // Removing the printer also drops the failed job, so the second half starts with an empty
    // queue.
    install({"remove-printer", "T410 on a pipe"});

    installPrinter("T410 on a pipe", "FILE:", "file:" + pipe.string());
    // A non-blocking open of the read end succeeds without a writer, and opening it before
    // printing gives the port monitor a reader.
    spool::FileDescriptor reader(::open(pipe.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    ASSERT_TRUE(reader.valid());
    printAndClose("T410 on a pipe", "Tgq4mon_DllSetParam", kReset);
    // The 16 bytes leave room to see anything beyond the 5 expected. A non-blocking read of an
    // empty pipe gives -1, which the ASSERT catches.
    Bytes received(16, 0);
    const ssize_t count = ::read(reader.get(), received.data(), received.size());
    ASSERT_GE(count, 0);
    received.resize(static_cast<std::size_t>(count));
    EXPECT_EQ(received, kReset);
    EXPECT_TRUE(queuedJobs().empty());
}

TEST_F(SpoolerTest, EnumerationsGiveTheInstalledViews) {
    // The port descriptions are non-ASCII text and must come back unchanged.
    install({"add-port", "USB001", "--description", "USB の仮想プリンタ ポート", "--target",
             "unix:/nonexistent"});
    install({"add-port", "IP_10", "--description", "標準の TCP/IP ポート", "--target", "tcp:127.0.0.1:9"});
    // Label A is given its status and resolution. The server printer is given --server and
    // --attributes and takes the default resolution, 305 as read below.
    install({"add-printer", "Label A", "--driver", "KVT Tagstamper T4106", "--port", "USB001", "--status",
             "0x100000", "--resolution", "609"});
    install({"add-printer", "\\\\srv\\Label B", "--driver", "KVT Tagstamper T4103", "--port", "IP_10",
             "--server", "\\\\srv", "--attributes", "16"});

    std::vector<spool::PrinterInfo4> level4;
    ASSERT_TRUE(spool::EnumPrinters(spool::PRINTER_ENUM_LOCAL | spool::PRINTER_ENUM_CONNECTIONS, "", level4));
    ASSERT_EQ(level4.size(), 2u);
    EXPECT_EQ(level4[0].printerName, "Label A");
    EXPECT_EQ(level4[0].serverName, "");
    // The local printer was added without --no-bidi and is expected to carry LOCAL and
    // ENABLE_BIDI. The printer given --attributes 16 is expected to carry NETWORK alone.
    EXPECT_EQ(level4[0].attributes, spool::PRINTER_ATTRIBUTE_LOCAL | spool::PRINTER_ATTRIBUTE_ENABLE_BIDI);
    EXPECT_EQ(level4[1].serverName, "\\\\srv");
    EXPECT_EQ(level4[1].attributes, spool::PRINTER_ATTRIBUTE_NETWORK);

    std::vector<spool::PrinterInfo2> level2;
    // PRINTER_ENUM_NAME with an empty server lists only the local printer, and with \\srv only
    // that server's. The same vector is refilled, not appended to.
    ASSERT_TRUE(spool::EnumPrinters(spool::PRINTER_ENUM_NAME, "", level2));
    ASSERT_EQ(level2.size(), 1u);
    EXPECT_EQ(level2[0].printerName, "Label A");
    EXPECT_EQ(level2[0].portName, "USB001");
    EXPECT_EQ(level2[0].driverName, "KVT Tagstamper T4106");
    // --status 0x100000 is expected back as PRINTER_STATUS_USER_INTERVENTION.
    EXPECT_EQ(level2[0].status, spool::PRINTER_STATUS_USER_INTERVENTION);
    EXPECT_EQ(level2[0].devMode.dmYResolution, 609);
    ASSERT_TRUE(spool::EnumPrinters(spool::PRINTER_ENUM_NAME, "\\\\srv", level2));
    ASSERT_EQ(level2.size(), 1u);
    EXPECT_EQ(level2[0].printerName, "\\\\srv\\Label B");
    EXPECT_EQ(level2[0].devMode.dmYResolution, 305);

    std::vector<spool::PortInfo2> ports;
    ASSERT_TRUE(spool::EnumPorts(ports));
    ASSERT_EQ(ports.size(), 2u);
    // IP_10 is listed first although USB001 was added first, so the order is not insertion order.
    EXPECT_EQ(ports[0].portName, "IP_10");
    EXPECT_EQ(ports[0].description, "標準の TCP/IP ポート");
    EXPECT_EQ(ports[1].description, "USB の仮想プリンタ ポート");
}

// Opening and an open handle see the printer as installed now, also after
// the printer was replaced by a record of the same size (which may even
// reuse the file's inode) or removed. The entry is first aged past the file
// times' tick, so that the printer may be taken from an earlier read while
// the entry stays unchanged.
TEST_F(SpoolerTest, AnOpenHandleSeesThePrinterAsInstalledNow) {
    installPrinter("T410", "USB001", "unix:/nonexistent");
    std::this_thread::sleep_for(std::chrono::milliseconds(1100));
    spool::PrinterHandle printer = open("T410");
    spool::PrinterInfo2 info;
    ASSERT_TRUE(spool::GetPrinter(printer, info));
    EXPECT_EQ(info.devMode.dmYResolution, 305);

    std::vector<spool::PrinterDefinition> printers;
    ASSERT_TRUE(spool::ListPrinters(printers));
    ASSERT_EQ(printers.size(), 1u);
    // A copy of the installed definition with only yResolution changed, from 305 to 609.
    spool::PrinterDefinition replacement = printers[0];
    replacement.yResolution = 609;
    ASSERT_TRUE(spool::DeletePrinter("T410"));
    ASSERT_TRUE(spool::AddPrinter(replacement));
    // The handle opened before the replacement reads 609, as does a fresh open, so neither is
    // served an earlier read.
    ASSERT_TRUE(spool::GetPrinter(printer, info));
    EXPECT_EQ(info.devMode.dmYResolution, 609);
    spool::PrinterHandle reopened = open("T410");
    ASSERT_TRUE(spool::GetPrinter(reopened, info));
    EXPECT_EQ(info.devMode.dmYResolution, 609);
    EXPECT_TRUE(spool::ClosePrinter(reopened));

    ASSERT_TRUE(spool::DeletePrinter("T410"));
    // After removal a new open fails with ENOENT. The old handle fails GetPrinter and
    // StartDocPrinter, yet ClosePrinter still succeeds on it.
    EXPECT_FALSE(spool::OpenPrinter("T410", &reopened, spool::PrinterDefaults{spool::PRINTER_ACCESS_USE}));
    EXPECT_EQ(spool::lastError(), ENOENT);
    EXPECT_FALSE(spool::GetPrinter(printer, info));
    EXPECT_EQ(spool::StartDocPrinter(printer, spool::DocInfo1{"Tgq4mon_DllGetStatus"}), 0u);
    EXPECT_EQ(spool::lastError(), ENOENT);
    EXPECT_TRUE(spool::ClosePrinter(printer));
}

TEST_F(SpoolerTest, AnEmptyRootHasNothingInstalled) {
    // Each vector starts with one element so the test sees enumeration clear it rather than
    // append.
    std::vector<spool::PrinterInfo4> printers{spool::PrinterInfo4{}};
    EXPECT_TRUE(spool::EnumPrinters(spool::PRINTER_ENUM_LOCAL, "", printers));
    EXPECT_TRUE(printers.empty());
    std::vector<spool::PortInfo2> ports{spool::PortInfo2{}};
    EXPECT_TRUE(spool::EnumPorts(ports));
    EXPECT_TRUE(ports.empty());
    EXPECT_FALSE(std::filesystem::exists(m_root));  // looking creates nothing
}

// A spool root that cannot be read is not an empty one: the calls fail with
// the error number of the file access, not "no such printer".
TEST_F(SpoolerTest, AnUnreadableRootGivesTheErrorOfTheFileAccess) {
    // A plain file where the root folder should be makes each call fail with ENOTDIR.
    std::ofstream(m_root) << "not a folder";
    spool::PrinterHandle printer = nullptr;
    EXPECT_FALSE(spool::OpenPrinter("T410", &printer, spool::PrinterDefaults{}));
    EXPECT_EQ(spool::lastError(), ENOTDIR);
    std::vector<spool::PrinterInfo2> printers;
    EXPECT_FALSE(spool::EnumPrinters(spool::PRINTER_ENUM_LOCAL, "", printers));
    EXPECT_EQ(spool::lastError(), ENOTDIR);
    std::vector<spool::PortInfo2> ports;
    EXPECT_FALSE(spool::EnumPorts(ports));
    EXPECT_EQ(spool::lastError(), ENOTDIR);
}

TEST_F(SpoolerTest, FailingCallsLeaveTheirErrorNumber) {
    installPrinter("T410", "FILE:", "file:" + (m_folder / "out.prn").string());
    spool::PrinterHandle printer = nullptr;
    // T41 is a prefix of T410 and must not match it.
    EXPECT_FALSE(spool::OpenPrinter("T41", &printer, spool::PrinterDefaults{}));
    EXPECT_EQ(spool::lastError(), ENOENT);
    // lastError and errno carry the same number after this failure.
    EXPECT_EQ(errno, ENOENT);
    // An access value of 0x1 is refused with EINVAL.
    EXPECT_FALSE(spool::OpenPrinter("T410", &printer, spool::PrinterDefaults{0x1}));
    EXPECT_EQ(spool::lastError(), EINVAL);

    // A handle opened only with PRINTER_ACCESS_ADMINISTER cannot start a document.
    printer = open("T410", spool::PRINTER_ACCESS_ADMINISTER);
    EXPECT_EQ(spool::StartDocPrinter(printer, spool::DocInfo1{"testprint"}), 0u);
    EXPECT_EQ(spool::lastError(), EACCES);
    spool::ClosePrinter(printer);

    printer = open("T410", spool::PRINTER_ALL_ACCESS);
    // written starts at 7 to show that a failed WritePrinter resets it to 0. With no document
    // started, WritePrinter and EndDocPrinter both fail with EINVAL.
    std::uint32_t written = 7;
    EXPECT_FALSE(spool::WritePrinter(printer, kReset.data(), 5, &written));
    EXPECT_EQ(spool::lastError(), EINVAL);
    EXPECT_EQ(written, 0u);
    EXPECT_FALSE(spool::EndDocPrinter(printer));
    EXPECT_EQ(spool::lastError(), EINVAL);
    EXPECT_FALSE(spool::SetJob(printer, 12345, spool::JOB_CONTROL_CANCEL));
    EXPECT_EQ(spool::lastError(), ENOENT);
    const std::uint32_t job = print(printer, "testprint", kReset);
    EXPECT_FALSE(spool::SetJob(printer, job, 1));  // pause is not offered
    EXPECT_EQ(spool::lastError(), EINVAL);

    std::uint8_t small[4] = {};
    std::uint32_t needed = 0;
    // GetPrinterData returns the error number itself instead of a bool and accepts a null type
    // pointer. A FILE: printer that has no reply value gives ENOENT.
    EXPECT_EQ(spool::GetPrinterData(printer, "GetDevRes,T410,", nullptr, small, 4, &needed),
              std::uint32_t{ENOENT});
    EXPECT_TRUE(spool::ClosePrinter(printer));
    // A null handle fails with EBADF.
    EXPECT_FALSE(spool::ClosePrinter(nullptr));
    EXPECT_EQ(spool::lastError(), EBADF);
}

TEST_F(SpoolerTest, AValueTooLargeForTheBufferIsNotCopied) {
    tgtest::SimProcess sim({"--device", "unix:" + simDevice()});
    installPrinter("T410", "USB001", "unix:" + sim.devicePath());
    printAndClose("T410", "Tgq4mon_DllGetParam", kParameterRequest);

    spool::PrinterHandle printer = open("T410");
    // A buffer sized for a 100-byte answer is too small for the 228-byte parameter answer. The
    // call gives ERANGE, reports the full size in needed, and leaves every byte of the buffer
    // zero.
    Bytes buffer(spool::reply::bufferSize(100), 0);
    std::uint32_t needed = 0;
    EXPECT_EQ(spool::GetPrinterData(printer, "GetDevRes,T410,", nullptr, buffer.data(),
                                    static_cast<std::uint32_t>(buffer.size()), &needed),
              std::uint32_t{ERANGE});
    EXPECT_EQ(needed, spool::reply::bufferSize(kParameterAnswerLength));
    EXPECT_EQ(buffer, Bytes(spool::reply::bufferSize(100), 0));
    spool::ClosePrinter(printer);
}

}  // namespace
}  // namespace spooltest
