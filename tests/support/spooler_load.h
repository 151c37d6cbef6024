// SPDX-License-Identifier: Apache-2.0
// Many programs reading spooler printers at once through the link library:
// `processes` child processes, child i on printer i modulo the number of
// printers, each making `reads` reads in turn of the status and of the
// parameters. A read that fails is lost (a parameter read that gets a status
// answer fails too); a status that is not its printer's is mixed up with
// another printer's reply (each printer reports its own status).
#pragma once

#include <string>
#include <vector>

namespace tgtest {

struct LoadPrinter {
    std::string name;
    int status = 0;  // the status this printer reports
};

struct LoadOutcome {
    int reads = 0;
    int lost = 0;
    int mixed = 0;
    int failedProcesses = 0;  // children that did not report
};

LoadOutcome runSpoolerLoad(const std::vector<LoadPrinter>& printers, int processes, int reads);

}  // namespace tgtest
