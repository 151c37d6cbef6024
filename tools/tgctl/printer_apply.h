// SPDX-License-Identifier: Apache-2.0
// Bringing one printer to wanted settings: read it (nothing is sent when the
// read fails), work out the elements that differ, send only the records that
// hold them, read back, compare and reset. set, load and every printer of a
// rollout go this way.
#pragma once

#include "element_values.h"
#include "link_binding.h"
#include "target_text.h"

#include <functional>
#include <string>
#include <vector>

namespace tgctl {

enum class ApplyResult {
    Verified,     // sent, read back as sent, reset
    Unchanged,    // already as wanted; nothing sent
    WouldChange,  // a check: the printer differs; nothing sent
    Failed,
};

// "verified", "unchanged", "would-change", "failed".
const char* resultName(ApplyResult result);

struct PrinterReport {
    std::string target;
    ApplyResult result = ApplyResult::Failed;
    std::string message;
    // What is (or would be) changed: each element, the printer's value and
    // the one wanted.
    std::vector<tgclient::ElementDifference> changed;
};

// The settings the printer should hold, given those it holds.
using WantedSettings = std::function<tgclient::PrinterRecords(const tgclient::PrinterRecords& current)>;

// check: only read and compare, send nothing.
PrinterReport applyToPrinter(const tgclient::LinkFunctions& link, const tgclient::TextTarget& target,
                             const WantedSettings& wanted, bool check);

}  // namespace tgctl
