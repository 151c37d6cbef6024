// SPDX-License-Identifier: Apache-2.0
// The parts of the CUPS backend that need no cupsd: the names the programs
// see for the queues, the replies carried in a job's status, the T410
// printers the tg410 backend finds, and the backend run on its own.
#include "cups_queue.h"
#include "job_reply.h"
#include "printer_discovery.h"
#include "program_run.h"
#include "sim_process.h"
#include "temporary_directory.h"

#include <cups/backend.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;

TEST(CupsQueueNames, APrinterOpenedByItsNameReportsThatName) {
    // Two queues share the description Twin, and one queue has no description at all.
    const std::vector<spool::CupsQueue> queues = {
        {"KVT_Tagstamper_T4103", "KVT Tagstamper T4103", "tg410:/dev/usb/lp0", "KVT Tagstamper T4103", 0},
        {"T410_TCP", "", "tg410://127.0.0.1:9", "KVT Tagstamper T4103", 0},
        {"Twin_A", "Twin", "tg410:/dev/usb/lp1", "", 0},
        {"Twin_B", "Twin", "tg410:/dev/usb/lp2", "", 0},
    };
    for (const char* name : {"KVT Tagstamper T4103", "T410_TCP", "Twin_A", "Twin_B"}) {
        const auto queue = spool::findQueue(name, queues);
        ASSERT_TRUE(queue.has_value()) << name;
        // Whether the queue was found by its description or by its queue name, the definition
        // reports the name it was opened by.
        EXPECT_EQ(spool::definitionOf(*queue, queues).name, name);
    }
    // Twin_A and Twin_B can still be opened by their queue names.
    EXPECT_FALSE(spool::findQueue("Twin", queues).has_value())
        << "a description two queues share names neither";
}

TEST(JobReply, RepliesComeBackWhole) {
    std::vector<std::uint8_t> everyByte(256);
    for (std::size_t i = 0; i < everyByte.size(); ++i)
        everyByte[i] = static_cast<std::uint8_t>(i);
    // The replies cover every byte value, a reply made only of zero bytes, and the largest length
    // that can be carried.
    const std::vector<std::vector<std::uint8_t>> replies = {
        {0x01, 0x02, '1', '2', '\r', '\n'},    // a status answer
        std::vector<std::uint8_t>(228, 0xA5),  // a parameter answer
        everyByte,
        std::vector<std::uint8_t>(spool::kMaxCarriedReply, 0x00),
    };
    for (const auto& reply : replies) {
        const std::string lines = spool::replyStatusLines(reply);
        ASSERT_TRUE(lines.starts_with("INFO: ")) << lines;
        ASSERT_TRUE(lines.ends_with("\nWARNING:\n")) << lines;
        // The message is the text after "INFO: " (six characters) up to the first newline.
        const std::string message = lines.substr(6, lines.find('\n') - 6);
        EXPECT_LE(message.size(), 1023u) << "cupsd keeps status texts of up to 1023 bytes";
        EXPECT_EQ(spool::replyOfStatusMessage(message), reply) << message;
    }
    // A reply longer than kMaxCarriedReply is cut to that size rather than refused.
    const std::vector<std::uint8_t> tooLong(spool::kMaxCarriedReply + 10, 0x33);
    const std::string lines = spool::replyStatusLines(tooLong);
    const auto carried = spool::replyOfStatusMessage(lines.substr(6, lines.find('\n') - 6));
    ASSERT_TRUE(carried.has_value());
    EXPECT_EQ(carried->size(), spool::kMaxCarriedReply);
}

TEST(JobReply, OtherStatusTextsAreNoReply) {
    // Rejected texts include an empty text, ordinary progress text, the marker with no payload or
    // with a malformed payload, the marker in upper case, and the marker with no space before the
    // payload.
    for (const char* message :
         {"", "Spooling job, 0% complete.", "tg410-reply", "tg410-reply ", "tg410-reply AQI=garbage",
          "tg410-reply ***", "TG410-REPLY AQI=", "tg410-replyAQI="}) {
        EXPECT_FALSE(spool::replyOfStatusMessage(message).has_value()) << message;
    }
}

TEST(PrinterDiscovery, DeviceIdsOfTheT410FamilyAreRecognised) {
    struct Case {
        const char* deviceId;
        bool t410;
    };
    // MANUFACTURER and MODEL are accepted as well as MFG and MDL, matching ignores case, and
    // spaces around names and values are allowed. Another model, another maker, a missing maker or
    // model, and a cut-off model name are all refused.
    for (const Case& device : {
             Case{"MFG:KVT;CMD:PWGRaster;MDL:Tagstamper T410;CLS:PRINTER;", true},
             Case{"MANUFACTURER:kvt;MODEL:TAGSTAMPER T4103;", true},
             Case{" MFG : KVT ; MDL : Tagstamper T410 ;", true},
             Case{"MFG:KVT;MDL:Tagstamper T310;", false},
             Case{"MFG:Other;MDL:Tagstamper T410;", false},
             Case{"MDL:Tagstamper T410;", false},
             Case{"MFG:KVT;", false},
             Case{"", false},
             Case{"MFG:KVT;MDL:Tagstamper T41", false},
         }) {
        EXPECT_EQ(spool::namesT410(device.deviceId), device.t410) << device.deviceId;
    }
    // The value is returned without its trailing ';'. A field that is absent gives an empty
    // string.
    EXPECT_EQ(spool::deviceIdField("MFG:KVT;MDL:Tagstamper T4103;", "MDL"), "Tagstamper T4103");
    EXPECT_EQ(spool::deviceIdField("MFG:KVT", "CMD"), "");
}

TEST(PrinterDiscovery, UsbPrintersAndSimulatorSocketsAreListed) {
    const tgtest::TemporaryDirectory folder;
    const fs::path usbmisc = folder.path() / "usbmisc";
    // Builds a fake usbmisc tree, each device with an ieee1284_id file holding its device ID.
    const auto addDevice = [&](const char* name, const std::string& deviceId) {
        fs::create_directories(usbmisc / name / "device");
        std::ofstream(usbmisc / name / "device/ieee1284_id") << deviceId;
    };
    addDevice("lp1", "MFG:KVT;MDL:Tagstamper T4103;\n");
    addDevice("lp0", "MFG:KVT;MDL:Tagstamper T410;CMD:\"quoted\";");
    addDevice("lp2", "MFG:Other;MDL:Laser 9;");
    // Here ieee1284_id is a directory, so there is no ID to read.
    fs::create_directories(usbmisc / "lp3/device/ieee1284_id");  // no file
    fs::create_directories(usbmisc / "hiddev0/device");
    std::ofstream(usbmisc / "hiddev0/device/ieee1284_id") << "MFG:KVT;MDL:Tagstamper T410;";

    const auto printers = spool::findUsbPrinters(usbmisc);
    // Only lp0 and lp1 are listed: lp2 names another maker, lp3 has no ID file, and hiddev0 is
    // left out even though its ID names a T410.
    ASSERT_EQ(printers.size(), 2u);
    // lp0 comes first although lp1 was added first.
    EXPECT_EQ(printers[0].uri, "tg410:/dev/usb/lp0");
    EXPECT_EQ(printers[1].uri, "tg410:/dev/usb/lp1");
    EXPECT_EQ(printers[1].makeAndModel, "KVT Tagstamper T4103");
    // The double quotes inside the device ID come out as spaces in the discovery line.
    EXPECT_EQ(spool::discoveryLine(printers[0]),
              "direct tg410:/dev/usb/lp0 \"KVT Tagstamper T410\" \"KVT Tagstamper T410 USB (lp0)\" "
              "\"MFG:KVT;MDL:Tagstamper T410;CMD: quoted ;\" \"\"");
    EXPECT_TRUE(spool::findUsbPrinters(folder.path() / "missing").empty());

    const tgtest::SimProcess sim({"--device", "unix:" + (folder.path() / "sim.sock").string()});
    // The ':'-separated list also holds a relative path, an empty entry and a USB directory. Of
    // these, only the simulator's socket is listed.
    const std::string list = "relative.sock:" + sim.devicePath() + "::" + (usbmisc / "lp0").string();
    const auto sockets = spool::findDeviceSockets(list);
    ASSERT_EQ(sockets.size(), 1u);
    EXPECT_EQ(sockets[0].uri, "tg410:" + sim.devicePath());
    EXPECT_TRUE(spool::namesT410(sockets[0].deviceId));
}

// The backend itself, as cupsd runs it: a reading document's reply ends its
// status output, and without arguments it lists the configured simulator.
TEST(Tg410Backend, AReplyEndsTheStatusOutputAndTheSimulatorIsListed) {
    const tgtest::TemporaryDirectory folder;
    // The simulator's status is set to 7, and the checks below look for it in the reply.
    tgtest::SimProcess sim({"--device", "unix:" + (folder.path() / "sim.sock").string()});
    ASSERT_EQ(sim.control("status 7"), "ok");
    // The job file holds the five bytes of statusRequest(), written in binary so the trailing NUL
    // is kept.
    std::ofstream(folder.path() / "job", std::ios::binary) << std::string("\x1bWS\n\0", 5);
    ::setenv("DEVICE_URI", ("tg410:" + sim.devicePath()).c_str(), 1);
    // The arguments follow the CUPS backend convention: job id, user, title, copies, options and
    // job file.
    const tgtest::ProgramRun run = tgtest::runProgram(
        tgtest::programBesideTest("tg410"),
        {"12", "nobody", "Tgq4mon_DllGetStatus", "1", "", (folder.path() / "job").string()}, folder.path());
    ::unsetenv("DEVICE_URI");
    EXPECT_EQ(run.exitStatus, CUPS_BACKEND_OK) << run.err;
    // rfind finds the last INFO line. Only the WARNING line may follow it.
    const std::size_t info = run.err.rfind("INFO: ");
    ASSERT_NE(info, std::string::npos) << run.err;
    EXPECT_EQ(run.err.substr(run.err.find('\n', info) + 1), "WARNING:\n") << "the reply's lines come last";
    const auto reply =
        spool::replyOfStatusMessage(run.err.substr(info + 6, run.err.find('\n', info) - info - 6));
    ASSERT_TRUE(reply.has_value()) << run.err;
    // Characters 2 and 3 of the reply must read 07, the status set above.
    EXPECT_EQ(std::string(reply->begin(), reply->end()).substr(2, 2), "07");

    ::setenv("TG410_DEVICE_SOCKETS", sim.devicePath().c_str(), 1);
    // Run without arguments, the backend lists devices, here the socket named in
    // TG410_DEVICE_SOCKETS.
    const tgtest::ProgramRun listing =
        tgtest::runProgram(tgtest::programBesideTest("tg410"), {}, folder.path());
    ::unsetenv("TG410_DEVICE_SOCKETS");
    EXPECT_EQ(listing.exitStatus, CUPS_BACKEND_OK);
    EXPECT_NE(listing.out.find("direct tg410:" + sim.devicePath() + " \"KVT Tagstamper T410\""),
              std::string::npos)
        << listing.out;
}

// CUPS runs tg410 as root: a queue whose device URI names a regular file
// (here one of root's) must not have its jobs written into it.
TEST(Tg410Backend, ADeviceUriThatNamesNoDeviceIsNotWrittenTo) {
    std::string pattern = (fs::temp_directory_path() / "tgbackend-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    const fs::path folder = pattern;
    const fs::path victim = folder / "victim";
    std::ofstream(victim) << "keep me";
    std::ofstream(folder / "job") << "\x1b@overwritten";
    // Each title is tried, and for each one the backend must fail and leave the file's contents as
    // they were.
    for (const char* title : {"Tgq4mon_DllSetParam", "Tgq4mon_DllGetStatus", "testprint"}) {
        ::setenv("DEVICE_URI", ("tg410:" + victim.string()).c_str(), 1);
        const tgtest::ProgramRun run =
            tgtest::runProgram(tgtest::programBesideTest("tg410"),
                               {"1", "root", title, "1", "", (folder / "job").string()}, folder);
        ::unsetenv("DEVICE_URI");
        EXPECT_NE(run.exitStatus, CUPS_BACKEND_OK) << title;
        EXPECT_EQ(tgtest::readWholeFile(victim), "keep me") << title;
    }
    std::error_code ignored;
    // The error_code overload reports failures instead of throwing, so cleanup cannot fail the
    // test.
    fs::remove_all(folder, ignored);
}

}  // namespace
