// SPDX-License-Identifier: Apache-2.0
// tgctl run as a user runs it, against simulated printers on the loopback.
#include "SettingsFile.h"
#include "SettingsImageSet.h"
#include "program_run.h"
#include "sim_process.h"
#include "temporary_directory.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <fstream>
#include <memory>
#include <set>

namespace {

using namespace std::chrono_literals;

// Each test gets a fresh folder, which is the working directory of every tgctl run and holds the
// files that file() names.
class Tgctl : public testing::Test {
protected:
    // The default wait is 60 seconds. The rollout runs pass 120 seconds instead.
    tgtest::ProgramRun run(std::vector<std::string> arguments, std::chrono::milliseconds wait = 60000ms) {
        return tgtest::runProgram(tgtest::programBesideTest("tgctl"), arguments, m_folder.path(), wait);
    }
    static std::string printer(const tgtest::SimProcess& sim) {
        // Each simulator listens on the loopback address at a port of its own, which this string
        // names.
        return "127.0.0.1:" + std::to_string(sim.port());
    }
    std::string file(const char* name) const { return (m_folder.path() / name).string(); }
    // The value of one element as tgctl get prints it.
    std::string value(const tgtest::SimProcess& sim, const char* name) {
        // The output is expected to be a single NAME=VALUE line ending in a newline, and the exit
        // status must be 0.
        const auto got = run({"get", printer(sim), name});
        EXPECT_EQ(got.exitStatus, 0) << got.err;
        return got.out;
    }

    tgtest::TemporaryDirectory m_folder;
};

TEST_F(Tgctl, GetPrintsEveryElementAsLinesOrJson) {
    tgtest::SimProcess sim;
    const auto lines = run({"get", printer(sim)});
    ASSERT_EQ(lines.exitStatus, 0) << lines.err;
    // The plain get prints one line per element. These 43 lines are 29 parameters and 8
    // adjustments, as the JSON counts below show, which leaves 6 address elements.
    EXPECT_EQ(std::count(lines.out.begin(), lines.out.end(), '\n'), 43);
    for (const char* line : {"dipSwitch1=0\n", "backFeedSpeed=0\n", "thermalDensity=0\n",
                             "ipAddress=0.0.0.0\n", "port=12000\n"}) {
        EXPECT_NE(lines.out.find(line), std::string::npos) << line;
    }
    EXPECT_EQ(value(sim, "port"), "port=12000\n");

    const auto json = run({"get", printer(sim), "--json"});
    ASSERT_EQ(json.exitStatus, 0) << json.err;
    const QJsonObject root = QJsonDocument::fromJson(QByteArray::fromStdString(json.out)).object();
    EXPECT_EQ(root["param"].toObject().size(), 29);
    EXPECT_EQ(root["adjust"].toObject().size(), 8);
    // Address elements appear in JSON as dotted strings, except port, which stays a number.
    EXPECT_EQ(root["address"].toObject()["subnetMask"].toString(), "0.0.0.0");
    EXPECT_EQ(root["address"].toObject()["port"].toInt(), 12000);

    const auto named = run({"get", printer(sim), "--json", "port", "mirrorPrint"});
    // With names given, only those elements are printed, and a group with none of them still
    // appears as an empty object.
    EXPECT_EQ(named.out, "{\"param\":{\"mirrorPrint\":0},\"adjust\":{},\"address\":{\"port\":12000}}\n");
}

TEST_F(Tgctl, StatusAndResetReachThePrinter) {
    tgtest::SimProcess sim;
    // The control channel sets the status the simulator reports. A nonzero status adds the "not
    // ready" line that names the condition.
    ASSERT_EQ(sim.control("status 7"), "ok");
    const auto status = run({"status", printer(sim)});
    EXPECT_EQ(status.exitStatus, 0) << status.err;
    EXPECT_EQ(status.out, "status=7\nnot ready: the printer reports condition 7\n");
    ASSERT_EQ(sim.control("status 0"), "ok");
    EXPECT_EQ(run({"status", printer(sim)}).out, "status=0\nready\n");
    const auto reset = run({"reset", printer(sim)});
    EXPECT_EQ(reset.exitStatus, 0) << reset.err;
}

// The first set must report each change as "old -> new" and verify all three elements. The second
// run finds the value already in place and sends nothing.
TEST_F(Tgctl, SetIsVerifiedAndASecondRunChangesNothing) {
    tgtest::SimProcess sim;
    const auto set =
        run({"set", printer(sim), "thermalDensity=-4", "backFeedSpeed=2", "gateway=192.168.10.1"});
    ASSERT_EQ(set.exitStatus, 0) << set.err;
    EXPECT_NE(set.out.find("thermalDensity: 0 -> -4\n"), std::string::npos) << set.out;
    EXPECT_NE(set.out.find("gateway: 0.0.0.0 -> 192.168.10.1\n"), std::string::npos) << set.out;
    EXPECT_NE(set.out.find(": verified: 3 elements changed"), std::string::npos) << set.out;
    EXPECT_EQ(value(sim, "thermalDensity"), "thermalDensity=-4\n");
    EXPECT_EQ(value(sim, "gateway"), "gateway=192.168.10.1\n");

    const auto again = run({"set", printer(sim), "thermalDensity=-4"});
    EXPECT_EQ(again.exitStatus, 0) << again.err;
    EXPECT_NE(again.out.find(": unchanged: already as wanted, nothing sent"), std::string::npos) << again.out;
}

// Usage errors come before any printer is reached: these name a port where
// nothing listens, so a contact would fail with status 2, not 64.
TEST_F(Tgctl, BadTargetsNamesAndValuesAreUsageErrors) {
    // Each of these must end with status 64, print nothing on standard output, and give a tgctl
    // error with the hint to try --help.
    const std::vector<std::vector<std::string>> commands{
        {"status", "127.0.0.1"},
        {"get", "printer:9100"},
        {"get", "127.0.0.1:1", "noSuchElement"},
        {"set", "127.0.0.1:1", "thermalDensity=11"},
        {"set", "127.0.0.1:1", "port=9100"},
        {"set", "127.0.0.1:1", "ipAddress=300.1.1.1"},
        {"set", "127.0.0.1:1", "dipSwitch5=1"},
        {"save", "0.0.0.0:9100", "x.dat"},
        {"load", "x.dat", "127.0.0.1:0"},
        {"diff", "x.dat", "spool:"},
        {"reset", "127.0.0.1:65536"},
        {"rollout", "x.dat", "127.0.0.1:1", "10.0.0.1"},
        {"frobnicate"},
        {},
    };
    for (const auto& command : commands) {
        const auto result = run(command);
        // The empty command is guarded before command[0] is used for the failure message.
        EXPECT_EQ(result.exitStatus, 64) << (command.empty() ? "" : command[0]) << ": " << result.err;
        EXPECT_NE(result.err.find("tgctl: "), std::string::npos);
        EXPECT_NE(result.err.find("Try 'tgctl --help'"), std::string::npos);
        EXPECT_TRUE(result.out.empty());
    }
    // feedAdjust has its own range, -99 to 99, unlike thermalDensity's -10 to 10.
    const auto value = run({"set", "127.0.0.1:1", "feedAdjust=100"});
    EXPECT_NE(value.err.find("feedAdjust takes a whole number from -99 to 99"), std::string::npos)
        << value.err;
}

TEST_F(Tgctl, AFailedReadSendsNothing) {
    // With the no-answer fault, the read before writing fails and tgctl exits with 2. The fault is
    // then cleared, and the density reads back as the default 0, which shows nothing was written.
    tgtest::SimProcess sim({"--fault", "no-answer"});
    const auto set = run({"set", printer(sim), "thermalDensity=6"});
    EXPECT_EQ(set.exitStatus, 2);
    EXPECT_NE(set.err.find("the read failed, nothing was sent"), std::string::npos) << set.err;
    ASSERT_EQ(sim.control("fault none"), "ok");
    EXPECT_EQ(value(sim, "thermalDensity"), "thermalDensity=0\n");
}

TEST_F(Tgctl, ADifferingReadBackFailsAndSaysWhere) {
    // Under this fault the read-back is one above what was sent: 3 reads as 4 here, and 2 reads as
    // 3 in the rollout test. tgctl must name the element and then hold back the reset.
    tgtest::SimProcess sim({"--fault", "differing-readback"});
    const auto set = run({"set", printer(sim), "thermalDensity=3"});
    EXPECT_EQ(set.exitStatus, 2);
    EXPECT_NE(set.err.find("thermalDensity sent 3, read 4"), std::string::npos) << set.err;
    EXPECT_NE(set.err.find("no reset was sent"), std::string::npos) << set.err;
}

TEST_F(Tgctl, SaveDiffAndLoadRoundTrip) {
    // Both simulators start with default values, so the diff of other against source's file lists
    // exactly the three elements set on source.
    tgtest::SimProcess source;
    tgtest::SimProcess other;
    ASSERT_EQ(run({"set", printer(source), "transferDensity=2", "cutterMode=1", "rarp=1"}).exitStatus, 0);
    const auto save = run({"save", printer(source), file("source.dat")});
    ASSERT_EQ(save.exitStatus, 0) << save.err;
    const std::string bytes = tgtest::readWholeFile(file("source.dat"));
    // The saved file is 220 bytes long and starts with the model name followed by a semicolon.
    ASSERT_EQ(bytes.size(), 220u);
    EXPECT_EQ(bytes.substr(0, 20), "KVT Tagstamper T410;");

    // diff exits with 0 when the file and the printer agree and with 1 when they differ. It prints
    // one line per difference.
    EXPECT_EQ(run({"diff", file("source.dat"), printer(source)}).exitStatus, 0);
    const auto diff = run({"diff", file("source.dat"), printer(other)});
    EXPECT_EQ(diff.exitStatus, 1);
    EXPECT_EQ(diff.out,
              "cutterMode: file 1, printer 0\ntransferDensity: file 2, printer 0\nrarp: file 1, printer 0\n");

    const auto load = run({"load", file("source.dat"), printer(other)});
    EXPECT_EQ(load.exitStatus, 0) << load.err;
    EXPECT_EQ(run({"diff", file("source.dat"), printer(other)}).exitStatus, 0);

    // Files that are not settings files are refused before any printer is reached.
    const auto missing = run({"load", file("missing.dat"), "127.0.0.1:1"});
    // A file that cannot be read fails with status 2 before the unreachable printer is tried.
    EXPECT_EQ(missing.exitStatus, 2);
    EXPECT_NE(missing.err.find("missing.dat: cannot be read"), std::string::npos) << missing.err;
    const auto folder = run({"diff", m_folder.path().string(), "127.0.0.1:1"});
    EXPECT_NE(folder.err.find("not a regular file"), std::string::npos) << folder.err;
}

// A file the panel writes (its image of a printer's answer, through its own
// settings file code) loads here, and what tgctl saves back is the same file.
TEST_F(Tgctl, PanelSettingsFilesLoadAndSaveBackByteForByte) {
    // The records are filled by the panel's own code, so the test checks that the file layout is
    // shared with tgctl.
    SettingsImage::ParamRecord param{};
    SettingsImage::AdjustRecord adjust{};
    SettingsImage::AddressRecord address{};
    param[TG_printDirection] = 2;
    param[TG_zeroSlash] = 1;
    adjust[TG_xPositionAdjust] = -1057;
    adjust[TG_thermalDensity] = 10;
    const std::uint8_t ip[4] = {192, 168, 10, 99};
    // The IP address is copied as four bytes in memory order into its element.
    std::memcpy(&address[TG_ipAddress], ip, 4);
    address[TG_port] = 10001;
    SettingsImageSet images;
    images.AcceptPrinterRead(param, adjust, address);
    // SettingsFile::Write returning 0 is taken as success.
    ASSERT_EQ(SettingsFile::Write(file("panel.dat"), images.m_imageCurrent), 0);

    tgtest::SimProcess sim;
    const auto load = run({"load", file("panel.dat"), printer(sim)});
    ASSERT_EQ(load.exitStatus, 0) << load.err;
    EXPECT_EQ(value(sim, "ipAddress"), "ipAddress=192.168.10.99\n");
    ASSERT_EQ(run({"save", printer(sim), file("back.dat")}).exitStatus, 0);
    // The file tgctl saves must match the panel's file byte for byte, and reading it back must
    // give an equal image.
    EXPECT_EQ(tgtest::readWholeFile(file("back.dat")), tgtest::readWholeFile(file("panel.dat")));
    SettingsImage reopened;
    ASSERT_EQ(SettingsFile::Read(file("back.dat"), reopened), SettingsFile::ReadResult::Read);
    EXPECT_EQ(reopened, images.m_imageCurrent);
}

TEST_F(Tgctl, RolloutOverTwentyPrintersWithTwoFaulty) {
    std::vector<std::unique_ptr<tgtest::SimProcess>> sims;
    for (int i = 0; i < 20; ++i) {
        std::vector<std::string> arguments;
        // Printers 4 and 13 get the differing-readback fault, so they must be the only two
        // failures in the real rollout.
        if (i == 4 || i == 13) {
            arguments = {"--fault", "differing-readback"};
        }
        sims.push_back(std::make_unique<tgtest::SimProcess>(arguments));
    }
    // Only sims[0] is configured. Its ipAddress is changed too, yet the rollout must leave every
    // printer's own address alone.
    ASSERT_EQ(
        run({"set", printer(*sims[0]), "thermalDensity=2", "mirrorPrint=2", "ipAddress=10.1.1.1"}).exitStatus,
        0);
    ASSERT_EQ(run({"save", printer(*sims[0]), file("site.dat")}).exitStatus, 0);
    std::string list = "# the line\n";
    // Printers 10 to 19 come from the list file, printers 1 to 9 are named as words, and sims[0]
    // is named last, for 20 in all with --jobs 4.
    for (std::size_t i = 10; i < sims.size(); ++i) {
        list += printer(*sims[i]) + '\n';
    }
    std::ofstream(file("printers.txt")) << list;
    std::vector<std::string> arguments{"rollout", file("site.dat")};
    for (std::size_t i = 1; i < 10; ++i) {
        arguments.push_back(printer(*sims[i]));
    }
    arguments.insert(arguments.end(), {printer(*sims[0]), "--targets", file("printers.txt"), "--jobs", "4"});

    auto check = arguments;
    check.insert(check.end(), {"--check", "--report", file("check.json")});
    // In check mode nothing is written. So the faulty printers do not fail, sims[0] already
    // matches and is unchanged, and the other 19 would change.
    const auto dry = run(check, 120000ms);
    EXPECT_EQ(dry.exitStatus, 0) << dry.err;
    EXPECT_NE(dry.out.find("20 printers: 19 would change, 1 unchanged, 0 failed"), std::string::npos)
        << dry.out;
    // Printer 7 still has mirrorPrint=0 after the check, which shows the check sent nothing.
    EXPECT_EQ(value(*sims[7], "mirrorPrint"), "mirrorPrint=0\n");

    arguments.insert(arguments.end(), {"--report", file("report.json")});
    const auto rollout = run(arguments, 120000ms);
    // Any failure makes the exit status 2. 20 printers minus 1 unchanged minus 2 failed leaves 17
    // verified.
    EXPECT_EQ(rollout.exitStatus, 2) << rollout.err;
    EXPECT_NE(rollout.out.find("20 printers: 17 verified, 1 unchanged, 2 failed"), std::string::npos)
        << rollout.out;
    // Not a terminal: one plain line per printer.
    EXPECT_EQ(std::count(rollout.err.begin(), rollout.err.end(), '\n'), 20) << rollout.err;

    const QJsonObject report =
        QJsonDocument::fromJson(QByteArray::fromStdString(tgtest::readWholeFile(file("report.json"))))
            .object();
    const QJsonArray targets = report["targets"].toArray();
    ASSERT_EQ(targets.size(), 20);
    std::set<std::string> failed;
    for (const auto& entry : targets) {
        const QJsonObject object = entry.toObject();
        if (object["result"].toString() == "failed") {
            failed.insert(object["target"].toString().toStdString());
            // Each failed entry must name the element and the differing read-back, where 2 was
            // sent and 3 was read.
            EXPECT_TRUE(object["message"].toString().contains("thermalDensity sent 2, read 3"));
        } else if (object["result"].toString() == "verified") {
            const QJsonObject changed = object["changed"].toObject();
            // QJsonObject gives its keys sorted. Only mirrorPrint and thermalDensity changed;
            // ipAddress is not among them.
            EXPECT_EQ(changed.keys(), (QStringList{"mirrorPrint", "thermalDensity"}));
        }
    }
    EXPECT_EQ(failed, (std::set<std::string>{printer(*sims[4]), printer(*sims[13])}));
    // Each printer keeps its own address.
    EXPECT_EQ(value(*sims[7], "ipAddress"), "ipAddress=0.0.0.0\n");
    EXPECT_EQ(value(*sims[7], "mirrorPrint"), "mirrorPrint=2\n");

    // Running it again changes nothing on the printers already right.
    const auto again = run(arguments, 120000ms);
    EXPECT_EQ(again.exitStatus, 2) << again.err;
    EXPECT_NE(again.out.find("20 printers: 0 verified, 18 unchanged, 2 failed"), std::string::npos)
        << again.out;
}

TEST_F(Tgctl, HelpAndVersion) {
    const auto help = run({"--help"});
    EXPECT_EQ(help.exitStatus, 0);
    EXPECT_NE(help.out.find("Usage: tgctl COMMAND"), std::string::npos);
    // The help text lists each element with its range, aligned in a column.
    EXPECT_NE(help.out.find("  backFeedSpeed            a whole number from 0 to 2\n"), std::string::npos)
        << help.out;
    const auto version = run({"--version"});
    EXPECT_EQ(version.exitStatus, 0);
    // An rfind at position 0 checks that the output starts with "tgctl ".
    EXPECT_EQ(version.out.rfind("tgctl ", 0), 0u);
}

}  // namespace
