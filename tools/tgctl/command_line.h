// SPDX-License-Identifier: Apache-2.0
// tgctl's command line: the command, its printers, names, files and options,
// checked before any printer is reached. Every mistake is a usage error
// (exit status 64) with a message that says what is wrong.
#pragma once

#include "element_table.h"
#include "target_text.h"

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace tgctl {

enum class Command {
    Help,
    Version,
    Status,
    Get,
    Set,
    Save,
    Load,
    Diff,
    Reset,
    Rollout
};

// One NAME=VALUE of set, checked against the element's range.
struct Assignment {
    const tgclient::ElementInfo* element;
    std::int32_t value;
};

struct Invocation {
    Command command = Command::Help;
    std::vector<tgclient::TextTarget> targets;
    std::vector<const tgclient::ElementInfo*> names;  // get
    std::vector<Assignment> assignments;              // set
    std::string file;                                 // save, load, diff, rollout
    bool json = false;                                // get --json
    bool check = false;                               // rollout --check
    unsigned jobs = 0;                                // rollout --jobs; 0: one per core
    std::string report;                               // rollout --report
};

struct ParseResult {
    std::optional<Invocation> invocation;
    std::string error;  // the usage error; empty on success
};

// arguments without the program name. --targets files are read here.
ParseResult parseCommandLine(const std::vector<std::string>& arguments);

// The most worker processes rollout starts.
inline constexpr unsigned kMaxJobs = 256;

}  // namespace tgctl
