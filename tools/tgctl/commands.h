// SPDX-License-Identifier: Apache-2.0
// tgctl's commands, each given a checked command line; each returns the exit
// status.
#pragma once

#include "command_line.h"

#include <cstdio>

namespace tgctl {

inline constexpr int kExitOk = 0;
inline constexpr int kExitDiffers = 1;
inline constexpr int kExitFailed = 2;
inline constexpr int kExitUsage = 64;

// Results on out, messages on err; a rollout shows its progress on err, as
// a bar when err is a terminal.
int runCommand(const Invocation& invocation, std::FILE* out, std::FILE* err);

// The whole program: parses arguments (without the program name) and runs.
int runTgctl(const std::vector<std::string>& arguments, std::FILE* out, std::FILE* err);

}  // namespace tgctl
