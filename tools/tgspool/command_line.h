// SPDX-License-Identifier: Apache-2.0
// The command line of tgspool, parsed without touching the spool root.
#pragma once

#include "spool/admin.h"

#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace tgspool {

struct AddPort {
    spool::PortDefinition port;
};
struct AddPrinter {
    spool::PrinterDefinition printer;
};
struct List {};
struct RemovePrinter {
    std::string name;
};
struct RemovePort {
    std::string name;
};
struct ShowUsage {};

using Command = std::variant<AddPort, AddPrinter, List, RemovePrinter, RemovePort, ShowUsage>;

struct ParsedCommandLine {
    std::optional<Command> command;
    std::string error;  // what is wrong, when there is no command
};

// `arguments` without the program name.
ParsedCommandLine parseCommandLine(const std::vector<std::string>& arguments);

extern const char* const kUsage;

}  // namespace tgspool
