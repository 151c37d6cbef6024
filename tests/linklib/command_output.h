// SPDX-License-Identifier: Apache-2.0
// Runs a shell command and gives its exit status and standard output.
// Used only for commands that end by themselves within bounded time.
#pragma once

#include <sys/wait.h>

#include <cstdio>
#include <string>

namespace tglinktest {

struct CommandOutput {
    int exitStatus = -1;
    std::string output;
};

inline CommandOutput runCommand(const std::string& command) {
    CommandOutput result;
    FILE* pipe = popen((command + " 2>&1").c_str(), "r");
    if (pipe == nullptr)
        return result;
    char buffer[256];
    std::size_t count = 0;
    while ((count = std::fread(buffer, 1, sizeof buffer, pipe)) > 0)
        result.output.append(buffer, count);
    const int status = pclose(pipe);
    result.exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

}  // namespace tglinktest
