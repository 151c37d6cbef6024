// SPDX-License-Identifier: Apache-2.0
#include "standard_options.h"

#include "display_text.h"
#include "program_version.h"

#include <sysexits.h>

#include <algorithm>

namespace tgprogram {

// Gives "NAME VERSION", ending with a newline.
std::string versionLine(const std::string& program) {
    return program + " " + kVersion + "\n";
}

std::optional<int> answerStandardOptions(const std::vector<std::string>& arguments,
                                         const std::string& program, const std::string& usage, std::FILE* out,
                                         std::FILE* err) {
    // Only exact matches count, so "--help=x" is treated as an unknown option.
    const auto given = [&](const char* option) {
        return std::find(arguments.begin(), arguments.end(), option) != arguments.end();
    };
    // --help is checked first, so it wins even when --version comes before it on the line.
    if (given("--help")) {
        std::fputs(usage.c_str(), out);
        return 0;
    }
    if (given("--version")) {
        std::fputs(versionLine(program).c_str(), out);
        return 0;
    }
    for (const std::string& argument : arguments) {
        // Any argument starting with "--", including a bare "--", is rejected. Single-dash words
        // are left to the program.
        if (argument.starts_with("--")) {
            std::fprintf(err, "%s: unknown option %s\n%s", program.c_str(),
                         tgtext::displayText(argument).c_str(), usage.c_str());
            return EX_USAGE;
        }
    }
    // Nothing is printed, and the caller goes on to run.
    return std::nullopt;
}

}  // namespace tgprogram
