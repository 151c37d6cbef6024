// SPDX-License-Identifier: Apache-2.0
#include "rollout_report.h"

#include "json_text.h"
#include "record_text.h"

#include <algorithm>

namespace tgctl {

namespace {

// Widens text with trailing spaces to at least width. Longer text is kept whole, so a long target
// name pushes the later columns of its row to the right instead of being cut.
std::string padded(std::string text, std::size_t width) {
    text.resize(std::max(text.size(), width), ' ');
    return text;
}

// Builds the object for one report's changes, keyed by element name, with each from and to value
// written by jsonValue for that element. An empty list gives "{}".
std::string changedJson(const std::vector<tgclient::ElementDifference>& changed) {
    std::string text = "{";
    for (const auto& difference : changed) {
        // A size above one means an entry already follows the opening brace, so a comma goes
        // first. Two changes A and B give {A:{...},B:{...}}.
        text += std::string(text.size() > 1 ? "," : "") + jsonString(difference.element->name) +
                ":{\"from\":" + jsonValue(*difference.element, difference.from) +
                ",\"to\":" + jsonValue(*difference.element, difference.to) + '}';
    }
    return text + '}';
}

}  // namespace

// Each result adds one to exactly one counter, so total() equals the number of results added.
void ResultCounts::add(ApplyResult result) {
    switch (result) {
        case ApplyResult::Verified:
            ++verified;
            return;
        case ApplyResult::Unchanged:
            ++unchanged;
            return;
        case ApplyResult::WouldChange:
            ++wouldChange;
            return;
        case ApplyResult::Failed:
            ++failed;
            return;
    }
}

// In a check, the would-change count takes the verified count's place, e.g. "3 would change, 5
// unchanged, 0 failed", and the verified count is left out.
std::string ResultCounts::text(bool check) const {
    const std::string middle =
        check ? std::to_string(wouldChange) + " would change, " : std::to_string(verified) + " verified, ";
    return middle + std::to_string(unchanged) + " unchanged, " + std::to_string(failed) + " failed";
}

ResultCounts countResults(const std::vector<PrinterReport>& reports) {
    ResultCounts counts;
    for (const PrinterReport& report : reports) {
        counts.add(report.result);
    }
    return counts;
}

std::string summaryTable(const std::vector<PrinterReport>& reports, bool check) {
    // The first column is at least as wide as its heading, so names shorter than seven characters
    // still line up under PRINTER.
    std::size_t width = std::string_view("PRINTER").size();
    for (const PrinterReport& report : reports) {
        width = std::max(width, report.target.size());
    }
    // The heading's gaps match the row widths: RESULT is padded to 12 and CHANGED to 7, each
    // followed by two spaces.
    std::string table = padded("PRINTER", width) + "  RESULT        CHANGED  MESSAGE\n";
    for (const PrinterReport& report : reports) {
        table += padded(report.target, width) + "  " + padded(resultName(report.result), 12) + "  " +
                 padded(std::to_string(report.changed.size()), 7) + "  " + report.message + '\n';
    }
    const std::size_t total = reports.size();
    // The totals line uses the singular for exactly one report, e.g. "1 printer: ..." against "20
    // printers: ...".
    return table + std::to_string(total) + (total == 1 ? " printer: " : " printers: ") +
           countResults(reports).text(check) + '\n';
}

std::string jsonReport(const std::string& file, bool check, const std::vector<PrinterReport>& reports) {
    const ResultCounts counts = countResults(reports);
    std::string text = "{\"file\":" + jsonString(file) + ",\"check\":" + (check ? "true" : "false") +
                       ",\"summary\":{\"verified\":" + std::to_string(counts.verified) +
                       ",\"unchanged\":" + std::to_string(counts.unchanged) +
                       ",\"would-change\":" + std::to_string(counts.wouldChange) +
                       ",\"failed\":" + std::to_string(counts.failed) + "},\"targets\":[";
    for (std::size_t i = 0; i < reports.size(); ++i) {
        const PrinterReport& report = reports[i];
        // Each target entry starts on its own line, and only entries after the first are preceded
        // by a comma.
        text += std::string(i == 0 ? "\n" : ",\n") + "{\"target\":" + jsonString(report.target) +
                ",\"result\":" + jsonString(resultName(report.result)) +
                ",\"message\":" + jsonString(report.message) + ",\"changed\":" + changedJson(report.changed) +
                '}';
    }
    return text + "\n]}\n";
}

}  // namespace tgctl
