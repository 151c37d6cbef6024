// SPDX-License-Identifier: Apache-2.0
// The verified write: set the records that changed, read the printer back,
// compare what was sent with what it reports, and reset it so that it takes
// the values into use. Each step runs only when the one before it
// succeeded, and the outcome tells how each step ended, so that every
// caller can say what went wrong in its own words.
#pragma once

#include "element_values.h"
#include "link_binding.h"
#include "printer_records.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace tgclient {

// The records one write sends, any of the three; they are set in the order
// PrinterParam, PrinterAdjust, PrinterAddress.
struct WriteRecords {
    std::optional<ParamRecord> param;
    std::optional<AdjustRecord> adjust;
    std::optional<AddressRecord> address;

    bool empty() const { return !param && !adjust && !address; }
};

struct WriteOptions {
    // False for a printer whose sends cannot be read back (a printer on a
    // local port): the read-back and the comparison are skipped.
    bool readBack = true;
    // The elements the comparison looks at; empty: every element of each
    // record sent, except the DIP switches, which a set never changes.
    std::vector<const ElementInfo*> compared;
};

enum class StepResult {
    NotRun,   // an earlier step failed
    Skipped,  // not asked for (the read-back and comparison of a local port)
    Done,
    Failed,
};

struct WriteOutcome {
    StepResult set = StepResult::NotRun;
    std::optional<Record> failedRecord;  // the record whose set failed
    StepResult readBack = StepResult::NotRun;
    StepResult compare = StepResult::NotRun;
    StepResult reset = StepResult::NotRun;
    // The library's code of the step that failed; 0 when none did.
    std::int32_t code = 0;
    // The system error value the library left in its last call.
    std::int32_t systemError = 0;
    // What the printer reported, when the read-back is Done.
    PrinterRecords readBackRecords;
    // When the comparison failed: each compared element, sent and read.
    std::vector<ElementDifference> differences;

    // Set, proved by the read-back (or its skipping asked for) and reset.
    bool succeeded() const;
};

WriteOutcome verifiedWrite(const LinkFunctions& link, const PrinterTarget& target,
                           const WriteRecords& records, const WriteOptions& options = {});

// The records of `to` that differ from `from` in a writable element: what a
// write has to send to turn the one into the other.
WriteRecords changedRecords(const PrinterRecords& from, const PrinterRecords& to);

}  // namespace tgclient
