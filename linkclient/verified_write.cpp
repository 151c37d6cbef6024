// SPDX-License-Identifier: Apache-2.0
#include "verified_write.h"

namespace tgclient {

namespace {

// Sends each record present, stopping at the first the library refuses.
bool setRecords(const LinkFunctions& link, const PrinterTarget& target, const WriteRecords& records,
                WriteOutcome& outcome) {
    // The first refusal records the library's code and which record it refused, for the outcome.
    auto refused = [&outcome](std::int32_t code, Record record) {
        if (code == TG_OK) {
            return false;
        }
        outcome.code = code;
        outcome.failedRecord = record;
        return true;
    };
    // All three calls write the same systemError, so it holds the value from the last call made.
    std::int32_t& error = outcome.systemError;
    // The || chain sends Param, then Adjust, then Address, skipping absent records and stopping at
    // the first refusal. If the Adjust record is refused, the Address record is never sent. This
    // returns true when nothing was refused, including when no record was present.
    return !((records.param &&
              refused(link.setPrinterParam(&target, records.param->data(), &error), Record::Param)) ||
             (records.adjust &&
              refused(link.setPrinterAdjust(&target, records.adjust->data(), &error), Record::Adjust)) ||
             (records.address &&
              refused(link.setPrinterAdd(&target, records.address->data(), &error), Record::Address)));
}

bool wasSent(const WriteRecords& records, Record record) {
    switch (record) {
        case Record::Param:
            return records.param.has_value();
        case Record::Adjust:
            return records.adjust.has_value();
        case Record::Address:
            return records.address.has_value();
    }
    return false;
}

// This dereferences the element's record unchecked, so it must only see elements of records that
// were sent. The default list keeps to this, and a caller's options.compared must as well.
std::int32_t sentValue(const WriteRecords& records, const ElementInfo& element) {
    const auto at = static_cast<std::size_t>(element.index);
    switch (element.record) {
        case Record::Param:
            return (*records.param)[at];
        case Record::Adjust:
            return (*records.adjust)[at];
        case Record::Address:
            return (*records.address)[at];
    }
    return 0;
}

std::vector<const ElementInfo*> comparedElements(const WriteRecords& records, const WriteOptions& options) {
    if (!options.compared.empty()) {
        // A caller's list is used as given, without filtering.
        return options.compared;
    }
    std::vector<const ElementInfo*> elements;
    for (const ElementInfo& element : elementTable()) {
        // By default, every writable element of each record sent is compared, in table order.
        if (!element.readOnly && wasSent(records, element.record)) {
            elements.push_back(&element);
        }
    }
    return elements;
}

// The compared elements whose value read back is not the one sent.
std::vector<ElementDifference> mismatches(const WriteRecords& records, const WriteOptions& options,
                                          const PrinterRecords& readBack) {
    // Each difference holds the value sent as from and the value read back as to.
    std::vector<ElementDifference> differences;
    for (const ElementInfo* element : comparedElements(records, options)) {
        const std::int32_t sent = sentValue(records, *element);
        const std::int32_t read = readBack.value(element->record, element->index);
        if (sent != read) {
            differences.push_back({element, sent, read});
        }
    }
    return differences;
}

}  // namespace

bool WriteOutcome::succeeded() const {
    // The compare step counts as proved when it matched, or when it was skipped because read-back
    // was off.
    const bool proved = compare == StepResult::Done || compare == StepResult::Skipped;
    return set == StepResult::Done && proved && reset == StepResult::Done;
}

// The steps run in order: set, optional read-back and compare, then reset. Any failure returns at
// once, so the printer is reset only after every record sent was accepted and, when read back,
// matched.
WriteOutcome verifiedWrite(const LinkFunctions& link, const PrinterTarget& target,
                           const WriteRecords& records, const WriteOptions& options) {
    WriteOutcome outcome;
    if (!setRecords(link, target, records, outcome)) {
        outcome.set = StepResult::Failed;
        return outcome;
    }
    outcome.set = StepResult::Done;

    if (!options.readBack) {
        outcome.readBack = StepResult::Skipped;
        outcome.compare = StepResult::Skipped;
    } else {
        // Read into records of the outcome's own: a failed read zero-fills them.
        const std::int32_t code = readRecords(link, target, outcome.readBackRecords, outcome.systemError);
        if (code != TG_OK) {
            outcome.readBack = StepResult::Failed;
            // outcome.code holds the failing step's code, or the reset's code when every step
            // before it ran.
            outcome.code = code;
            return outcome;
        }
        outcome.readBack = StepResult::Done;
        // The differences are kept in the outcome so the caller can report what did not stick.
        outcome.differences = mismatches(records, options, outcome.readBackRecords);
        if (!outcome.differences.empty()) {
            outcome.compare = StepResult::Failed;
            return outcome;
        }
        outcome.compare = StepResult::Done;
    }

    const std::int32_t code = link.resetPrinter(&target, &outcome.systemError);
    // The reset's code is stored even on success.
    outcome.reset = code == TG_OK ? StepResult::Done : StepResult::Failed;
    outcome.code = code;
    return outcome;
}

// When any writable element of a record differs, the whole record from to is sent. If only
// thermalDensity changed, just adjust is set, so verifiedWrite makes one set call and compares
// only the Adjust elements by default.
WriteRecords changedRecords(const PrinterRecords& from, const PrinterRecords& to) {
    WriteRecords records;
    for (const ElementDifference& difference : differingElements(from, to)) {
        switch (difference.element->record) {
            case Record::Param:
                records.param = to.param;
                break;
            case Record::Adjust:
                records.adjust = to.adjust;
                break;
            case Record::Address:
                records.address = to.address;
                break;
        }
    }
    return records;
}

}  // namespace tgclient
