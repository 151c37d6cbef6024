// SPDX-License-Identifier: Apache-2.0
// The administration tool: its refusals, and names that must never become
// paths outside the spool root.
#include "spool/spooler.h"
#include "spool_fixture.h"

#include <sysexits.h>
#include <unistd.h>

#include <fstream>
#include <map>
#include <regex>
#include <sstream>

namespace spooltest {
namespace {

// Adds to the fixture a record of the whole spool root, so a test can prove that a command left it
// unchanged.
class TgspoolTest : public SpoolFixture {
protected:
    // Every file below the root with its content.
    std::map<std::string, std::string> rootSnapshot() const {
        std::map<std::string, std::string> snapshot;
        // A root that does not exist yet gives an empty map, which a later snapshot equals only if
        // the root is still missing.
        if (!std::filesystem::exists(m_root))
            return snapshot;
        // Directories are recorded too, with empty content, so creating or removing one changes
        // the snapshot just as a changed file does.
        for (const auto& entry : std::filesystem::recursive_directory_iterator(m_root)) {
            std::ifstream in(entry.path(), std::ios::binary);
            std::ostringstream content;
            // Only regular files are read; the stream opened for any other entry is left unread.
            if (entry.is_regular_file())
                content << in.rdbuf();
            // Keyed by full path, so a renamed file shows up as one key gone and another added.
            snapshot[entry.path().string()] = content.str();
        }
        return snapshot;
    }
};

// One command line that tgspool must refuse, the exit status it must end with, and a piece of text
// its standard error must contain.
struct RefusedCase {
    std::vector<std::string> arguments;
    int exitStatus;
    std::string message;
};

TEST_F(TgspoolTest, RefusesBadArgumentsAndLeavesTheRootAsItWas) {
    // Installs port P and printer T410 first, so the cases about duplicates and about a port still
    // in use have something to collide with.
    install(
        {"add-port", "P", "--description", "USB の仮想プリンタ ポート", "--target", "unix:/run/sim.sock"});
    install({"add-printer", "T410", "--driver", "KVT Tagstamper T4103", "--port", "P"});
    // A complete add-printer command for X on P; printerWith appends options to it, so each such
    // case differs from a valid line by one option only.
    const std::vector<std::string> printerHead{"add-printer", "X", "--driver", "d", "--port", "P"};
    const auto printerWith = [&](std::vector<std::string> more) {
        std::vector<std::string> arguments = printerHead;
        arguments.insert(arguments.end(), more.begin(), more.end());
        return arguments;
    };
    // EX_USAGE is the sysexits.h code for a bad command line; cases expecting 1 are well-formed
    // lines refused for their values or for what the root already holds.
    constexpr int kUsage = EX_USAGE;  // a bad command line
    // 0x100000000 is 2^32, one more than a 32-bit value holds, and -1 is negative; both must fail
    // as --attributes, while --resolution is checked at 0 and at 32768.
    const RefusedCase cases[] = {
        {{}, kUsage, "missing command"},
        {{"frob"}, kUsage, "unknown command 'frob'"},
        {{"add-port"}, kUsage, "missing port name"},
        {{"add-port", "--description", "d", "--target", "file:/x"}, kUsage, "missing port name"},
        {{"add-port", "", "--description", "d", "--target", "file:/x"}, kUsage, "must not be empty"},
        {{"add-port", "Q", "--description", "d"}, kUsage, "--target is required"},
        {{"add-port", "Q", "--target", "file:/x"}, kUsage, "--description is required"},
        {{"add-port", "Q", "--description", "d", "--target"}, kUsage, "--target needs a value"},
        {{"add-port", "Q", "--description", "d", "--target", "file:/x", "--target", "file:/y"},
         kUsage,
         "given twice"},
        {{"add-port", "Q", "--description", "d", "--target", "file:/x", "--no-bidi"},
         kUsage,
         "unknown option"},
        {{"add-port", "Q", "--description", "d", "--target", "lp0"}, 1, "is not device:PATH"},
        {{"add-port", "Q", "--description", "d", "--target", "tcp:127.0.0.1:70000"}, 1, "is not device:PATH"},
        {{"add-port", "P", "--description", "d", "--target", "file:/x"}, 1, "installed already"},
        {{"add-printer", "X", "--driver", "d"}, kUsage, "--port is required"},
        {{"add-printer", "X", "--port", "P"}, kUsage, "--driver is required"},
        {printerWith({"--bidi"}), kUsage, "unknown option '--bidi'"},
        {printerWith({"--no-bidi", "--no-bidi"}), kUsage, "--no-bidi given twice"},
        {printerWith({"--attributes", "0x100000000"}), kUsage, "--attributes needs a number"},
        {printerWith({"--attributes", "-1"}), kUsage, "--attributes needs a number"},
        {printerWith({"--status", "12abc"}), kUsage, "--status needs a number"},
        {printerWith({"--resolution", "0"}), kUsage, "--resolution needs"},
        {printerWith({"--resolution", "32768"}), kUsage, "--resolution needs"},
        {{"add-printer", "X", "--driver", "d", "--port", "nope"}, 1, "no port 'nope' is installed"},
        {{"add-printer", "T410", "--driver", "d", "--port", "P"}, 1, "installed already"},
        {{"list", "all"}, kUsage, "list takes no arguments"},
        {{"remove-printer"}, kUsage, "exactly one printer name"},
        {{"remove-printer", "a", "b"}, kUsage, "exactly one printer name"},
        {{"remove-printer", "X"}, 1, "no printer of that name"},
        {{"remove-port", "Q"}, 1, "no port of that name"},
        {{"remove-port", "P"}, 1, "a printer uses it"},
    };
    // Taken once, after the installs; every refusal must then leave the root identical to it, byte
    // for byte.
    const auto before = rootSnapshot();
    for (const auto& refused : cases) {
        // Brackets each argument, so empty strings and spaces stay visible in a failure message:
        // {"add-port", ""} shows as [add-port][].
        std::string shown;
        for (const auto& argument : refused.arguments)
            shown += "[" + argument + "]";
        const ProgramRun run = tgspool(refused.arguments);
        EXPECT_EQ(run.exitStatus, refused.exitStatus) << shown;
        EXPECT_NE(run.err.find(refused.message), std::string::npos) << shown << "\n" << run.err;
        // Every refusal must carry the program's prefix on standard error and write nothing at all
        // to standard output.
        EXPECT_NE(run.err.find("tgspool: "), std::string::npos) << shown;
        EXPECT_TRUE(run.out.empty()) << shown;
        // Compared after each case rather than once at the end, so a failure names the command
        // that changed the root.
        EXPECT_EQ(rootSnapshot(), before) << shown;
    }
}

TEST_F(TgspoolTest, ListShowsEverythingWithControlBytesEscaped) {
    install({"add-port", "USB001", "--description", "USB の仮想プリンタ ポート", "--target",
             "unix:/run/sim.sock"});
    // A name holding a newline and an escape sequence that clears a terminal, together with
    // non-default bidi, status and resolution values.
    install({"add-printer", "evil\n\x1b[2Jname", "--driver", "KVT Tagstamper T4103", "--port", "USB001",
             "--no-bidi", "--status", "0x100000", "--resolution", "609"});
    // C1 controls written as UTF-8 (CSI, OSC) and a right-to-left override.
    install({"add-printer",
             "csi\xC2\x9B"
             "31m osc\xC2\x9D"
             "0;x bidi\xE2\x80\xAE"
             "gpj.exe",
             "--driver", "KVT Tagstamper T4103", "--port", "USB001"});
    const ProgramRun run = tgspool({"list"});
    ASSERT_EQ(run.exitStatus, 0) << run.err;
    EXPECT_NE(run.out.find(
                  "'USB001'\n    description: 'USB の仮想プリンタ ポート'\n    target: 'unix:/run/sim.sock'"),
              std::string::npos)
        << run.out;
    // Control bytes below 0x20 are shown as \x with two upper-case hex digits: the newline as
    // \x0A, the escape as \x1B.
    EXPECT_NE(run.out.find("'evil\\x0A\\x1B[2Jname'"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("attributes: 0x00000040\n"), std::string::npos) << run.out;
    // Status is printed as 0x and eight hex digits, so 0x100000 appears as 0x00100000; resolution
    // is printed in decimal with dpi.
    EXPECT_NE(run.out.find("status: 0x00100000\n    resolution: 609 dpi"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("'csi\\u009B31m osc\\u009D0;x bidi\\u202Egpj.exe'"), std::string::npos) << run.out;
    // None of the raw sequences may appear anywhere in the output, not just in the name lines
    // checked above.
    for (const char* raw : {"\x1b", "\xC2\x9B", "\xC2\x9D", "\xE2\x80\xAE"})
        EXPECT_EQ(run.out.find(raw), std::string::npos);
}

// Without TGSPOOL_ROOT the programs use CUPS: tgspool says so on a system
// with CUPS, and only there.
TEST_F(TgspoolTest, WithoutASpoolRootItPointsToCups) {
    // Kept so TGSPOOL_ROOT can be restored after each case, whichever case ran.
    const std::string root = m_root.string();
    struct Case {
        const char* spoolRoot;
        const char* cupsServer;
        bool notice;
    };
    // The first case unsets TGSPOOL_ROOT and expects the notice; the second keeps the root and
    // must not print it, both with a CUPS socket path that does not exist.
    for (const Case& setting : {Case{nullptr, "/nonexistent/cups.sock", true},
                                Case{root.c_str(), "/nonexistent/cups.sock", false}}) {
        SCOPED_TRACE(setting.spoolRoot ? "with TGSPOOL_ROOT" : "without TGSPOOL_ROOT");
        setting.spoolRoot ? ::setenv("TGSPOOL_ROOT", setting.spoolRoot, 1) : ::unsetenv("TGSPOOL_ROOT");
        ::setenv("CUPS_SERVER", setting.cupsServer, 1);
        ::setenv("XDG_STATE_HOME", (m_root / "state").c_str(), 1);
        const ProgramRun run = tgspool({"list"});
        ::unsetenv("CUPS_SERVER");
        ::unsetenv("XDG_STATE_HOME");
        ::setenv("TGSPOOL_ROOT", root.c_str(), 1);
        // The listing must succeed even though the CUPS server named cannot be reached.
        EXPECT_EQ(run.exitStatus, 0) << run.err;
        // The notice must appear exactly when the case asks for it, and must mention lpadmin in
        // the same runs.
        EXPECT_EQ(run.err.find("TGSPOOL_ROOT is not set") != std::string::npos, setting.notice) << run.err;
        EXPECT_EQ(run.err.find("lpadmin") != std::string::npos, setting.notice) << run.err;
    }
}

TEST_F(TgspoolTest, HostileNamesStayInsideTheRoot) {
    // The process id keeps concurrent runs apart; the path is checked at the end to prove that no
    // command created it.
    const std::string absolute = "/tmp/tgspool-escape-" + std::to_string(::getpid());
    const std::vector<std::string> names{
        "a/b",
        "../../escape",
        "..",
        ".",
        absolute,
        "new\nline",
        std::string("ctrl\x01\x1b[2J\x7f"),
        "tab\tname",
        "  ",
        "GetDevRes,x,",
        std::string(10000, 'n'),
        std::string(5000, '/') + "..",
    };
    // Each hostile name becomes both a port and a printer on that port; each port writes to its
    // own file, out0.prn, out1.prn and so on, in the test folder.
    for (std::size_t i = 0; i < names.size(); ++i) {
        const std::string output = (m_folder / ("out" + std::to_string(i) + ".prn")).string();
        install({"add-port", names[i], "--description", "ローカル ポート", "--target", "file:" + output});
        install({"add-printer", names[i], "--driver", "KVT Tagstamper T4103", "--port", names[i]});
    }

    // Every file name inside the root is derived, never a name.
    const std::regex derived("[0-9a-f]{64}|[0-9]+|job-counter|ports|printers|jobs|data|root");
    for (const auto& path : filesBelowTestFolder()) {
        // The trace file is the fixture's own file and is the one entry exempt from both checks.
        if (path == m_trace)
            continue;
        const std::string relative = std::filesystem::relative(path, m_root).string();
        // A relative path starting with .. means the file lies outside m_root.
        EXPECT_FALSE(relative.starts_with("..")) << "outside the root: " << path;
        EXPECT_TRUE(std::regex_match(path.filename().string(), derived)) << path;
    }
    EXPECT_FALSE(std::filesystem::exists(absolute));

    // Each name is found exactly, and only by itself.
    for (const auto& name : names) {
        spool::PrinterHandle printer = nullptr;
        // Prints only the first 40 bytes, as the 10000-byte names would flood the failure message.
        ASSERT_TRUE(spool::OpenPrinter(name, &printer, spool::PrinterDefaults{})) << name.substr(0, 40);
        spool::PrinterInfo2 info;
        ASSERT_TRUE(spool::GetPrinter(printer, info));
        EXPECT_EQ(info.printerName, name);
        EXPECT_EQ(info.portName, name);
        spool::ClosePrinter(printer);
    }
    spool::PrinterHandle printer = nullptr;
    // A name one n shorter than the 10000-n name, and a name that is only the first part of "a/b",
    // must match nothing.
    EXPECT_FALSE(spool::OpenPrinter(std::string(9999, 'n'), &printer, spool::PrinterDefaults{}));
    EXPECT_FALSE(spool::OpenPrinter("a", &printer, spool::PrinterDefaults{}));

    // The printer is removed before its port, because removing a port that a printer uses is
    // refused.
    for (const auto& name : names) {
        install({"remove-printer", name});
        install({"remove-port", name});
    }
    std::vector<spool::PortInfo2> ports;
    ASSERT_TRUE(spool::EnumPorts(ports));
    // Once every name is removed, no port may remain under any name.
    EXPECT_TRUE(ports.empty());
}

}  // namespace
}  // namespace spooltest
