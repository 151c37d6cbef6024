// SPDX-License-Identifier: Apache-2.0
// A spool root of its own: TGSPOOL_ROOT names it while the object lives (the
// earlier value comes back afterwards), and the real administration tool
// tgspool, found beside the running program, fills it with ports and
// printers.
#pragma once

#include "temporary_directory.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace tgtest {

class SpoolRoot {
public:
    // The root in a temporary directory of its own, removed afterwards.
    SpoolRoot();
    // The root at `root`, which the caller's own folder holds; the spooler
    // makes it on first use.
    explicit SpoolRoot(std::filesystem::path root);
    ~SpoolRoot();
    SpoolRoot(const SpoolRoot&) = delete;
    SpoolRoot& operator=(const SpoolRoot&) = delete;

    const std::filesystem::path& path() const { return m_root; }

    // tgspool add-port NAME --description TEXT --target TARGET; without a
    // target the port writes into a file of a folder of its own.
    void AddPort(const std::string& name, const std::string& description, const std::string& target = "");
    // tgspool add-printer NAME --driver TEXT --port PORT, then extra options
    // such as "--server", "NAME" or "--status", "N".
    void AddPrinter(const std::string& name, const std::string& driver, const std::string& port,
                    const std::vector<std::string>& options = {});

    // Runs tgspool with the arguments (bounded wait); throws when it does not
    // end with 0, with its error output.
    static void RunTgspool(const std::vector<std::string>& arguments);

private:
    std::optional<TemporaryDirectory> m_directory;
    std::filesystem::path m_root;
    TemporaryDirectory m_targets;
    std::optional<std::string> m_previousRoot;
    int m_portCount = 0;
};

}  // namespace tgtest
