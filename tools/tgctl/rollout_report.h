// SPDX-License-Identifier: Apache-2.0
// What a rollout tells at its end: the summary table for people and the
// JSON report for programs (one entry per printer, in the order given).
#pragma once

#include "printer_apply.h"

#include <string>
#include <vector>

namespace tgctl {

struct ResultCounts {
    std::size_t verified = 0;
    std::size_t unchanged = 0;
    std::size_t wouldChange = 0;
    std::size_t failed = 0;

    void add(ApplyResult result);
    std::size_t total() const { return verified + unchanged + wouldChange + failed; }
    // "18 verified, 0 unchanged, 2 failed" (and "would change" in a check).
    std::string text(bool check) const;
};

ResultCounts countResults(const std::vector<PrinterReport>& reports);

// Columns PRINTER, RESULT, CHANGED (the number of elements), MESSAGE, then a
// line of totals.
std::string summaryTable(const std::vector<PrinterReport>& reports, bool check);

// {"file":...,"check":...,"summary":{...},"targets":[{"target":...,
// "result":...,"message":...,"changed":{"NAME":{"from":V,"to":V},...}},...]}
std::string jsonReport(const std::string& file, bool check, const std::vector<PrinterReport>& reports);

}  // namespace tgctl
