// SPDX-License-Identifier: Apache-2.0
#include "command_line.h"

#include "temporary_directory.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

using tgctl::Command;
using tgctl::parseCommandLine;

// This turns a brace list of literals into the vector of strings that parseCommandLine takes.
std::vector<std::string> words(std::initializer_list<const char*> list) {
    return {list.begin(), list.end()};
}

// Each case must give no invocation and an error text that contains errorPart. Most cases name a
// port where nothing listens, which shows that these checks need no printer.
TEST(TgctlCommandLine, UsageErrorsSayWhatIsWrong) {
    struct Case {
        std::vector<std::string> arguments;
        const char* errorPart;
    } const cases[] = {
        {{}, "no command"},
        {words({"frobnicate"}), "unknown command 'frobnicate'"},
        {words({"status"}), "usage: tgctl status TARGET"},
        {words({"status", "127.0.0.1:1", "extra"}), "usage: tgctl status TARGET"},
        {words({"status", "127.0.0.1"}), "bad printer '127.0.0.1': the port is missing"},
        {words({"get", "localhost:9100"}), "bad printer 'localhost:9100'"},
        {words({"reset", "spool:x"}), "2 to 65535 characters"},
        {words({"get", "127.0.0.1:9100", "thermaldensity"}), "unknown element 'thermaldensity'"},
        {words({"get", "127.0.0.1:9100", "--json=yes"}), "unknown option --json"},
        {words({"set", "127.0.0.1:9100"}), "usage: tgctl set TARGET NAME=VALUE"},
        {words({"set", "127.0.0.1:9100", "thermalDensity"}), "'thermalDensity' is not NAME=VALUE"},
        {words({"set", "127.0.0.1:9100", "noSuch=1"}), "unknown element 'noSuch'"},
        {words({"set", "127.0.0.1:9100", "thermalDensity=11"}),
         "thermalDensity takes a whole number from -10 to 10"},
        {words({"set", "127.0.0.1:9100", "gateway=1.2.3"}), "gateway takes an IPv4 address"},
        {words({"set", "127.0.0.1:9100", "dipSwitch1=1"}), "dipSwitch1 is read only"},
        {words({"set", "127.0.0.1:9100", "errorBuzzer=1", "--json"}), "unknown option --json"},
        {words({"save", "127.0.0.1:9100"}), "usage: tgctl save TARGET FILE"},
        {words({"load", "127.0.0.1:9100", "file.dat"}), "bad printer 'file.dat'"},
        {words({"diff", "file.dat"}), "usage: tgctl diff FILE TARGET"},
        {words({"rollout"}), "usage: tgctl rollout"},
        {words({"rollout", "file.dat"}), "at least one printer"},
        {words({"rollout", "file.dat", "127.0.0.1:1", "127.0.0.1:1"}), "127.0.0.1:1 is named twice"},
        {words({"rollout", "file.dat", "127.0.0.1:1", "--jobs", "0"}), "--jobs takes a number from 1 to 256"},
        {words({"rollout", "file.dat", "127.0.0.1:1", "--jobs=257"}), "--jobs takes a number from 1 to 256"},
        {words({"rollout", "file.dat", "127.0.0.1:1", "--jobs"}), "--jobs needs a value"},
        {words({"rollout", "file.dat", "127.0.0.1:1", "--check=1"}), "unknown option --check"},
        {words({"rollout", "file.dat", "127.0.0.1:1", "--targets", "/nonexistent/list"}),
         "cannot read the list of printers"},
        {words({"get", "127.0.0.1:1", "--jobs", "2"}), "unknown option --jobs"},
    };
    // The match is by substring, so a case may give only the part of the message that matters,
    // such as "2 to 65535 characters".
    for (const auto& c : cases) {
        const auto parsed = parseCommandLine(c.arguments);
        EXPECT_FALSE(parsed.invocation) << c.errorPart;
        EXPECT_NE(parsed.error.find(c.errorPart), std::string::npos)
            << "wanted: " << c.errorPart << "\ngot: " << parsed.error;
    }
}

TEST(TgctlCommandLine, CommandsTakeTheirWordsAndOptions) {
    // --json stands before the target here, so options are accepted among the command's words and
    // not only at the end.
    const auto get =
        parseCommandLine(words({"get", "--json", "spool:KVT Tagstamper T4103", "ipAddress", "port"}));
    ASSERT_TRUE(get.invocation) << get.error;
    EXPECT_EQ(get.invocation->command, Command::Get);
    EXPECT_TRUE(get.invocation->json);
    // Two element names were given, ipAddress and port, and they keep their order, so names[1] is
    // port.
    ASSERT_EQ(get.invocation->names.size(), 2u);
    EXPECT_EQ(get.invocation->names[1]->name, "port");
    // The spool: prefix is stripped, and the rest, spaces included, is the printer name.
    EXPECT_EQ(get.invocation->targets.at(0).printerName(), "KVT Tagstamper T4103");

    const auto set = parseCommandLine(
        words({"set", "127.0.0.1:9100", "subnetMask=255.255.255.0", "xPositionAdjust=-1057"}));
    ASSERT_TRUE(set.invocation) << set.error;
    ASSERT_EQ(set.invocation->assignments.size(), 2u);
    EXPECT_EQ(set.invocation->assignments[0].value, 0x00ffffff);
    EXPECT_EQ(set.invocation->assignments[1].value, -1057);

    // The "--" ends the options, so the next word is taken as the file even though it starts with
    // dashes.
    const auto load = parseCommandLine(words({"load", "--", "--odd-name.dat", "127.0.0.1:9100"}));
    ASSERT_TRUE(load.invocation) << load.error;
    EXPECT_EQ(load.invocation->file, "--odd-name.dat");

    // All three spellings choose the help command.
    for (const char* help : {"--help", "-h", "help"}) {
        EXPECT_EQ(parseCommandLine(words({help})).invocation->command, Command::Help);
    }
    EXPECT_EQ(parseCommandLine(words({"--version"})).invocation->command, Command::Version);
}

TEST(TgctlCommandLine, RolloutTakesPrintersFromWordsAndListFiles) {
    tgtest::TemporaryDirectory folder;
    const auto list = folder.path() / "printers.txt";
    // The list holds a comment, a blank line, spaces around an entry, a CRLF line end and an
    // indented comment. Only the three printer lines should survive.
    std::ofstream(list)
        << "# line one\n\n  127.0.0.1:2001  \n127.0.0.1:2002\r\n\t# indented comment\nspool:ab\n";
    const auto parsed =
        parseCommandLine({"rollout", "site.dat", "127.0.0.1:2000", "--targets=" + list.string(), "--jobs",
                          "3", "--report", "r.json", "--check"});
    ASSERT_TRUE(parsed.invocation) << parsed.error;
    const auto& invocation = *parsed.invocation;
    std::vector<std::string> texts;
    for (const auto& target : invocation.targets) {
        texts.push_back(target.text());
    }
    // Printers named as words come first, then those from the list file in file order.
    EXPECT_EQ(texts,
              (std::vector<std::string>{"127.0.0.1:2000", "127.0.0.1:2001", "127.0.0.1:2002", "spool:ab"}));
    EXPECT_EQ(invocation.jobs, 3u);
    EXPECT_EQ(invocation.report, "r.json");
    EXPECT_TRUE(invocation.check);

    const auto bad = folder.path() / "bad.txt";
    std::ofstream(bad) << "127.0.0.1:2001\n\n127.0.0.1\n";
    const auto refused = parseCommandLine({"rollout", "site.dat", "--targets", bad.string()});
    EXPECT_NE(refused.error.find("line 3: the port is missing"), std::string::npos) << refused.error;
    // A printer named both as a word and in the list file is refused as named twice.
    const auto twice =
        parseCommandLine({"rollout", "site.dat", "127.0.0.1:2002", "--targets", list.string()});
    EXPECT_NE(twice.error.find("127.0.0.1:2002 is named twice"), std::string::npos) << twice.error;
}

}  // namespace
