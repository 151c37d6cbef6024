// SPDX-License-Identifier: Apache-2.0
// Runs a program of the build (beside the running test program) to its end,
// with a bounded wait, and collects its exit status and output.
#pragma once

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

namespace tgtest {

struct ProgramRun {
    int exitStatus = -1;  // -1 when the program did not end normally (or was killed)
    std::string out;
    std::string err;
};

// The whole content of a file (empty when it cannot be read).
std::string readWholeFile(const std::filesystem::path& path);

// The program `name` beside the running test program (build/bin).
std::filesystem::path programBesideTest(const std::string& name);

// Runs `program` with `arguments`; its output goes through two files in
// `scratchFolder` that are removed afterwards. A program still running after
// `wait` is killed.
ProgramRun runProgram(const std::filesystem::path& program, const std::vector<std::string>& arguments,
                      const std::filesystem::path& scratchFolder,
                      std::chrono::milliseconds wait = std::chrono::milliseconds(10000));

}  // namespace tgtest
