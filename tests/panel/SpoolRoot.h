// A spool root of its own for one test: a temporary directory named by
// TGSPOOL_ROOT while the object lives, filled with printers and ports by the
// real administration tool tgspool (found beside the test program).
#pragma once

#include "TemporaryDirectory.h"

#include <optional>
#include <string>
#include <vector>

namespace paneltest {

class SpoolRoot {
public:
    SpoolRoot();
    ~SpoolRoot();
    SpoolRoot(const SpoolRoot&) = delete;
    SpoolRoot& operator=(const SpoolRoot&) = delete;

    // tgspool add-port NAME --description TEXT --target TARGET
    void AddPort(const std::string& name, const std::string& description, const std::string& target = "");
    // tgspool add-printer NAME --driver TEXT --port PORT, then extra options
    // such as "--server", "NAME" or "--status", "N".
    void AddPrinter(const std::string& name, const std::string& driver, const std::string& port,
                    const std::vector<std::string>& options = {});

    // Runs tgspool with the arguments; throws when it does not end with 0.
    static void RunTgspool(const std::vector<std::string>& arguments);

private:
    TemporaryDirectory m_directory;
    TemporaryDirectory m_targets;
    std::optional<std::string> m_previousRoot;
    int m_portCount = 0;
};

}  // namespace paneltest
