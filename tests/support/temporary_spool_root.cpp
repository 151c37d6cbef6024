// SPDX-License-Identifier: Apache-2.0
#include "temporary_spool_root.h"

#include "program_run.h"

#include <cstdlib>
#include <stdexcept>
#include <utility>

namespace tgtest {
namespace {

constexpr const char* kRootVariable = "TGSPOOL_ROOT";

}  // namespace

// m_directory is declared before m_root, so it is built first and m_root can take its path.
// Changing the order of those two members would read an empty optional.
SpoolRoot::SpoolRoot() : m_directory(std::in_place), m_root(m_directory->path()) {
    // The earlier value is saved before it is overwritten, so the destructor can put it back.
    if (const char* previous = std::getenv(kRootVariable)) {
        m_previousRoot = previous;
    }
    ::setenv(kRootVariable, m_root.c_str(), 1);
}

// Here m_directory stays empty, so nothing at `root` is removed when the object goes.
SpoolRoot::SpoolRoot(std::filesystem::path root) : m_root(std::move(root)) {
    if (const char* previous = std::getenv(kRootVariable)) {
        m_previousRoot = previous;
    }
    ::setenv(kRootVariable, m_root.c_str(), 1);
}

// The variable goes back to what it was. If it was not set before, it is removed instead of being
// left pointing at this root.
SpoolRoot::~SpoolRoot() {
    if (m_previousRoot) {
        ::setenv(kRootVariable, m_previousRoot->c_str(), 1);
    } else {
        ::unsetenv(kRootVariable);
    }
}

void SpoolRoot::AddPort(const std::string& name, const std::string& description, const std::string& target) {
    // The counter advances on every call, even when a target is given. So the first port gets
    // port-1.out, the second port-2.out, and these files lie in m_targets.
    const std::string fileTarget =
        "file:" + (m_targets.path() / ("port-" + std::to_string(++m_portCount) + ".out")).string();
    RunTgspool(
        {"add-port", name, "--description", description, "--target", target.empty() ? fileTarget : target});
}

void SpoolRoot::AddPrinter(const std::string& name, const std::string& driver, const std::string& port,
                           const std::vector<std::string>& options) {
    std::vector<std::string> arguments{"add-printer", name, "--driver", driver, "--port", port};
    // The extra options follow the fixed words in the order given.
    arguments.insert(arguments.end(), options.begin(), options.end());
    RunTgspool(arguments);
}

void SpoolRoot::RunTgspool(const std::vector<std::string>& arguments) {
    // tgspool runs in a scratch working directory of its own, which is removed when the call
    // returns or throws.
    const TemporaryDirectory scratch;
    const ProgramRun run = runProgram(programBesideTest("tgspool"), arguments, scratch.path());
    if (run.exitStatus != 0) {
        // The failing command is rebuilt word by word for the exception text, followed by
        // tgspool's error output.
        std::string line = "tgspool";
        for (const std::string& argument : arguments) {
            line += " " + argument;
        }
        throw std::runtime_error("failed: " + line + ": " + run.err);
    }
}

}  // namespace tgtest
