// SPDX-License-Identifier: Apache-2.0
// Progress of a rollout on standard error: a bar redrawn in place on a
// terminal, one plain line per printer otherwise (a log, a pipe, a CI job).
#pragma once

#include "printer_apply.h"
#include "rollout_report.h"

#include <cstdio>

namespace tgctl {

class Progress {
public:
    Progress(std::FILE* out, std::size_t total, bool terminal, bool check);

    void printerDone(const PrinterReport& report);
    // Ends the bar's line.
    void finish();

    // The bar for done of total: "[#####---------------] 5/20  3 verified, ...".
    static std::string bar(std::size_t done, std::size_t total, const ResultCounts& counts, bool check);

private:
    std::FILE* m_out;
    std::size_t m_total;
    bool m_terminal;
    bool m_check;
    ResultCounts m_counts;
};

}  // namespace tgctl
