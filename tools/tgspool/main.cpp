// SPDX-License-Identifier: Apache-2.0
// tgspool: installs, lists and removes the spooler's printers and ports.
#include "command_line.h"
#include "command_runner.h"
#include "cups_notice.h"
#include "display_text.h"

#include <iostream>
#include <string>
#include <variant>
#include <vector>

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    const auto parsed = tgspool::parseCommandLine(arguments);
    if (!parsed.command) {
        std::cerr << "tgspool: " << tgtext::displayText(parsed.error) << "\n\n" << tgspool::kUsage;
        return 2;
    }
    if (!std::holds_alternative<tgspool::ShowUsage>(*parsed.command))
        std::cerr << tgspool::cupsNotice(tgspool::currentSpoolerEnvironment());
    return tgspool::runCommand(*parsed.command, std::cout, std::cerr);
}
