/*
 * Gives one test its own spool root. The constructor points TGSPOOL_ROOT at a fresh temporary
 * directory and remembers any earlier value, which the destructor restores or removes. AddPort and
 * AddPrinter build argument lists for the tgspool tool. RunTgspool starts that tool from the test
 * program's directory with the current environment, so it sees the new root, then waits for it and
 * throws unless it exits with 0. Ports and printers must therefore be added while the object
 * lives.
 */
#include "SpoolRoot.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

extern char** environ;

namespace paneltest {
namespace {

constexpr const char* kRootVariable = "TGSPOOL_ROOT";

// Reads the running program's path from /proc, which exists on Linux, and names tgspool in the
// same directory.
std::string ToolPath() {
    return (std::filesystem::read_symlink("/proc/self/exe").parent_path() / "tgspool").string();
}

}  // namespace

SpoolRoot::SpoolRoot() {
    // Any earlier value is remembered, so the destructor can restore it rather than remove it.
    if (const char* previous = std::getenv(kRootVariable)) {
        m_previousRoot = previous;
    }
    ::setenv(kRootVariable, m_directory.path().c_str(), 1);
}

SpoolRoot::~SpoolRoot() {
    if (m_previousRoot) {
        ::setenv(kRootVariable, m_previousRoot->c_str(), 1);
    } else {
        ::unsetenv(kRootVariable);
    }
}

void SpoolRoot::AddPort(const std::string& name, const std::string& description, const std::string& target) {
    // Without a target of its own the port writes into a file of the test's
    // directory; the panel only lists printers and never delivers to it.
    const std::string fileTarget =
        "file:" + (m_targets.path() / ("port-" + std::to_string(++m_portCount) + ".out")).string();
    RunTgspool(
        {"add-port", name, "--description", description, "--target", target.empty() ? fileTarget : target});
}

void SpoolRoot::AddPrinter(const std::string& name, const std::string& driver, const std::string& port,
                           const std::vector<std::string>& options) {
    std::vector<std::string> arguments{"add-printer", name, "--driver", driver, "--port", port};
    arguments.insert(arguments.end(), options.begin(), options.end());
    RunTgspool(arguments);
}

void SpoolRoot::RunTgspool(const std::vector<std::string>& arguments) {
    const std::string tool = ToolPath();
    // posix_spawn takes non-const strings, but the strings in arguments and tool outlive the call,
    // so pointers into them stay valid until the wait ends.
    std::vector<char*> argv{const_cast<char*>(tool.c_str())};
    for (const std::string& argument : arguments) {
        argv.push_back(const_cast<char*>(argument.c_str()));
    }
    argv.push_back(nullptr);

    pid_t pid = 0;
    // Passing environ lets the tool inherit TGSPOOL_ROOT as set by the constructor.
    if (::posix_spawn(&pid, tool.c_str(), nullptr, nullptr, argv.data(), environ) != 0) {
        throw std::runtime_error("cannot start " + tool);
    }
    int status = 0;
    // A failed wait, an end by a signal and a nonzero exit all throw, with the full command line
    // in the message.
    if (::waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::string line = "tgspool";
        for (const std::string& argument : arguments) {
            line += " " + argument;
        }
        throw std::runtime_error("failed: " + line);
    }
}

}  // namespace paneltest
