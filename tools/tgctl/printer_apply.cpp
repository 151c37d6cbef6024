// SPDX-License-Identifier: Apache-2.0
#include "printer_apply.h"

#include "result_text.h"
#include "verified_write.h"

namespace tgctl {

namespace {

// Names the record that the printer refused, for writeFailure. A value outside the enum gives an
// empty name.
const char* recordName(tgclient::Record record) {
    switch (record) {
        case tgclient::Record::Param:
            return "PrinterParam";
        case tgclient::Record::Adjust:
            return "PrinterAdjust";
        case tgclient::Record::Address:
            return "PrinterAddress";
    }
    return "";
}

// For example, 1 gives "1 element" and 3 gives "3 elements".
std::string elementCount(std::size_t count) {
    return std::to_string(count) + (count == 1 ? " element" : " elements");
}

// Each difference becomes "name sent X, read Y", with from shown as sent and to as read. The
// entries are joined by ", ".
std::string mismatchText(const std::vector<tgclient::ElementDifference>& differences) {
    std::string text;
    for (const auto& difference : differences) {
        text += std::string(text.empty() ? "" : ", ") + std::string(difference.element->name) + " sent " +
                tgclient::formatValue(*difference.element, difference.from) + ", read " +
                tgclient::formatValue(*difference.element, difference.to);
    }
    return text;
}

// The message of a write that did not succeed, by the step that failed.
std::string writeFailure(const tgclient::WriteOutcome& outcome) {
    using tgclient::StepResult;
    // Steps are checked in order: set, read-back, compare. The first failed step decides the
    // message; if none failed, the reset must have failed. failedRecord is dereferenced only when
    // set failed.
    const std::string why = tgclient::failureText(outcome.code, outcome.systemError);
    if (outcome.set == StepResult::Failed) {
        return std::string("the printer did not take the ") + recordName(*outcome.failedRecord) +
               " record: " + why;
    }
    if (outcome.readBack == StepResult::Failed) {
        return "sent, but the read-back failed, so the values are not proved and no reset was sent: " + why;
    }
    if (outcome.compare == StepResult::Failed) {
        return "the printer reads back other values than sent (" + mismatchText(outcome.differences) +
               "); no reset was sent";
    }
    return "sent and read back as sent, but the reset failed: " + why;
}

}  // namespace

// report_line's resultOf matches these same strings when parsing worker lines, so changing one
// changes that line format too.
const char* resultName(ApplyResult result) {
    switch (result) {
        case ApplyResult::Verified:
            return "verified";
        case ApplyResult::Unchanged:
            return "unchanged";
        case ApplyResult::WouldChange:
            return "would-change";
        case ApplyResult::Failed:
            return "failed";
    }
    return "";
}

PrinterReport applyToPrinter(const tgclient::LinkFunctions& link, const tgclient::TextTarget& target,
                             const WantedSettings& wanted, bool check) {
    // result starts as Failed, so each early return that sets only a message reports a failure.
    PrinterReport report;
    report.target = target.text();
    const PrinterTarget printer = target.get();
    tgclient::PrinterRecords current;
    std::int32_t systemError = 0;
    if (const std::int32_t code = tgclient::readRecords(link, printer, current, systemError); code != TG_OK) {
        report.message = "the read failed, nothing was sent: " + tgclient::failureText(code, systemError);
        return report;
    }
    // wanted sees the records just read, so set and rollout can keep elements from the printer's
    // current state.
    const tgclient::PrinterRecords goal = wanted(current);
    report.changed = tgclient::differingElements(current, goal);
    // An unchanged printer returns Unchanged even in check mode, and nothing is sent.
    if (report.changed.empty()) {
        report.result = ApplyResult::Unchanged;
        report.message = "already as wanted, nothing sent";
        return report;
    }
    if (check) {
        report.result = ApplyResult::WouldChange;
        report.message = elementCount(report.changed.size()) + " would change";
        return report;
    }
    const tgclient::WriteOutcome outcome =
        tgclient::verifiedWrite(link, printer, tgclient::changedRecords(current, goal));
    if (!outcome.succeeded()) {
        report.message = writeFailure(outcome);
        return report;
    }
    report.result = ApplyResult::Verified;
    report.message = elementCount(report.changed.size()) + " changed, read back as sent, printer reset";
    return report;
}

}  // namespace tgctl
