// SPDX-License-Identifier: Apache-2.0
// The simulator's command line.
#pragma once

#include "fault.h"

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace tgsim {

struct SimOptions {
    std::string listenAddress = "127.0.0.1";
    uint16_t port = 0;  // 0: the system picks a free port
    std::string stateFile;
    FaultSet faults;
    bool controlStdin = false;
    std::string devicePath;  // Unix socket of the device endpoint, if any
    std::string printDir;    // folder for the pages of print jobs, if any
    bool showHelp = false;
    bool showVersion = false;
};

class OptionError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

extern const char* const kUsage;

// Throws OptionError for an unknown option or a bad value. Options take
// their value as the next argument or after '='.
SimOptions parseSimOptions(const std::vector<std::string>& arguments);

}  // namespace tgsim
