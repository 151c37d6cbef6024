// SPDX-License-Identifier: Apache-2.0
// --help and --version of the dialog programs: which command lines end the
// program before it starts, with which status and output, and which run it.
#include "standard_options.h"

#include "program_version.h"

#include <gtest/gtest.h>
#include <sysexits.h>

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

namespace {

// Status stays empty when the command line lets the program run; out and err hold everything
// written to the two streams.
struct Answer {
    std::optional<int> status;
    std::string out;
    std::string err;
};

// Rewinds first, because the callee leaves the position at the end of what it wrote. Reads to EOF
// and closes the file, so each file can be read only once.
std::string Contents(std::FILE* file) {
    std::rewind(file);
    std::string text;
    for (int c = std::fgetc(file); c != EOF; c = std::fgetc(file))
        text += static_cast<char>(c);
    std::fclose(file);
    return text;
}

// Gives each call two fresh temporary files, so one case's output never shows up in another's
// answer.
Answer AnswerOf(const std::vector<std::string>& arguments) {
    std::FILE* out = std::tmpfile();
    std::FILE* err = std::tmpfile();
    Answer answer;
    answer.status = tgprogram::answerStandardOptions(arguments, "tgpanel", "usage: tgpanel\n", out, err);
    answer.out = Contents(out);
    answer.err = Contents(err);
    return answer;
}

TEST(StandardOptions, AnswersHelpAndVersionAndRefusesOtherLongOptions) {
    // The expected --version line, for example "tgpanel " followed by kVersion and a newline, with
    // nothing else on out.
    const std::string version = std::string("tgpanel ") + tgprogram::kVersion + "\n";
    struct Case {
        std::vector<std::string> arguments;
        std::optional<int> status;
        std::string out;
    } const cases[] = {
        {{}, std::nullopt, ""},
        // The program's own words run it as before.
        {{"/RegServer"}, std::nullopt, ""},
        {{"-Embedding", "word"}, std::nullopt, ""},
        {{"-"}, std::nullopt, ""},
        {{"--help"}, 0, "usage: tgpanel\n"},
        {{"/Automation", "--version"}, 0, version},
        // --help wins wherever it stands, also after an unknown option.
        {{"--version", "--help"}, 0, "usage: tgpanel\n"},
        {{"--bogus", "--help"}, 0, "usage: tgpanel\n"},
        {{"--versions"}, EX_USAGE, ""},
        {{"--"}, EX_USAGE, ""},
        {{"--help=x"}, EX_USAGE, ""},
    };
    for (const Case& c : cases) {
        const Answer answer = AnswerOf(c.arguments);
        // Names the failing case by its first argument, or "(none)" for an empty command line.
        const std::string line = c.arguments.empty() ? "(none)" : c.arguments.front();
        EXPECT_EQ(answer.status, c.status) << line;
        EXPECT_EQ(answer.out, c.out) << line;
        // Requires err to be written exactly when the status is EX_USAGE; help, version and the
        // running cases leave it empty.
        EXPECT_EQ(answer.err.empty(), c.status != EX_USAGE) << line;
    }
}

TEST(StandardOptions, ShowsAnUnknownOptionEscaped) {
    // The unknown option carries an ESC byte; the checks require it never to reach err raw while
    // the usage text still does.
    const Answer answer = AnswerOf({"--\x1b[2Jx"});
    EXPECT_EQ(answer.status, EX_USAGE);
    EXPECT_EQ(answer.err.find('\x1b'), std::string::npos) << answer.err;
    EXPECT_NE(answer.err.find("usage: tgpanel"), std::string::npos) << answer.err;
}

}  // namespace
