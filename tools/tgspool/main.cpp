// SPDX-License-Identifier: Apache-2.0
// tgspool: installs, lists and removes the spooler's printers and ports.
#include "command_line.h"
#include "command_runner.h"
#include "cups_notice.h"
#include "display_text.h"
#include "program_version.h"

#include <sysexits.h>

#include <iostream>
#include <string>
#include <variant>
#include <vector>

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    // --version is recognised only as the sole argument; in any other position it goes to the
    // parser.
    if (arguments.size() == 1 && arguments[0] == "--version") {
        std::cout << "tgspool " << tgprogram::kVersion << '\n';
        return 0;
    }
    const auto parsed = tgspool::parseCommandLine(arguments);
    if (!parsed.command) {
        // The parse error is escaped before printing and followed by the usage text, all on
        // stderr, with exit status EX_USAGE.
        std::cerr << "tgspool: " << tgtext::displayText(parsed.error) << "\n\n" << tgspool::kUsage;
        return EX_USAGE;
    }
    // The CUPS notice goes to stderr before every command except usage, so stdout carries only the
    // command's own output.
    if (!std::holds_alternative<tgspool::ShowUsage>(*parsed.command))
        std::cerr << tgspool::cupsNotice(tgspool::currentSpoolerEnvironment());
    return tgspool::runCommand(*parsed.command, std::cout, std::cerr);
}
