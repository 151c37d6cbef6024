// SPDX-License-Identifier: Apache-2.0
#include "report_line.h"

#include "decimal_text.h"

namespace tgctl {

namespace {

// Backslash, tab and newline are escaped so a message can neither split the tab-separated fields
// nor end the line early.
std::string escaped(std::string_view text) {
    std::string out;
    for (const char c : text) {
        switch (c) {
            case '\\':
                out += "\\\\";
                break;
            case '\t':
                out += "\\t";
                break;
            case '\n':
                out += "\\n";
                break;
            default:
                out += c;
        }
    }
    return out;
}

// The inverse of escaped. A trailing lone backslash or any other escape gives nullopt, and
// parseReportLine then rejects the whole line.
std::optional<std::string> unescaped(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\') {
            out += text[i];
            continue;
        }
        if (++i == text.size()) {
            return std::nullopt;
        }
        switch (text[i]) {
            case '\\':
                out += '\\';
                break;
            case 't':
                out += '\t';
                break;
            case 'n':
                out += '\n';
                break;
            default:
                return std::nullopt;
        }
    }
    return out;
}

// Tries each result's name in turn, so it accepts exactly the four strings that resultName
// produces.
std::optional<ApplyResult> resultOf(std::string_view name) {
    for (const ApplyResult result :
         {ApplyResult::Verified, ApplyResult::Unchanged, ApplyResult::WouldChange, ApplyResult::Failed}) {
        if (name == resultName(result)) {
            return result;
        }
    }
    return std::nullopt;
}

// Expects "NAME:FROM:TO", for example "NAME:3:5". The third field takes the rest, so an extra
// colon makes TO fail to parse. An unknown name or a bad number gives nullopt.
std::optional<tgclient::ElementDifference> differenceOf(std::string_view text) {
    const std::size_t first = text.find(':');
    const std::size_t second = first == std::string_view::npos ? first : text.find(':', first + 1);
    if (second == std::string_view::npos) {
        return std::nullopt;
    }
    const auto* element = tgclient::findElement(text.substr(0, first));
    const auto from = tgclient::parseSignedDecimal(text.substr(first + 1, second - first - 1));
    const auto to = tgclient::parseSignedDecimal(text.substr(second + 1));
    if (element == nullptr || !from || !to) {
        return std::nullopt;
    }
    return tgclient::ElementDifference{element, *from, *to};
}

}  // namespace

// Format: result, tab, escaped message, tab, comma-joined "name:from:to". Values are written as
// plain decimals, not with formatValue, so they read back exactly through parseSignedDecimal. The
// target is left out; the parent fills it in.
std::string reportLine(const PrinterReport& report) {
    std::string line = std::string(resultName(report.result)) + '\t' + escaped(report.message) + '\t';
    for (std::size_t i = 0; i < report.changed.size(); ++i) {
        const auto& difference = report.changed[i];
        line += std::string(i == 0 ? "" : ",") + std::string(difference.element->name) + ':' +
                std::to_string(difference.from) + ':' + std::to_string(difference.to);
    }
    return line + '\n';
}

std::optional<PrinterReport> parseReportLine(std::string_view line) {
    // The message is escaped and so holds no raw tab, which makes the first two tabs the field
    // boundaries.
    const std::size_t tab1 = line.find('\t');
    const std::size_t tab2 = tab1 == std::string_view::npos ? tab1 : line.find('\t', tab1 + 1);
    if (tab2 == std::string_view::npos) {
        return std::nullopt;
    }
    PrinterReport report;
    const auto result = resultOf(line.substr(0, tab1));
    auto message = unescaped(line.substr(tab1 + 1, tab2 - tab1 - 1));
    if (!result || !message) {
        return std::nullopt;
    }
    report.result = *result;
    report.message = std::move(*message);
    // An empty third field means no changes. Any change entry that fails to parse rejects the
    // whole line.
    std::string_view changes = line.substr(tab2 + 1);
    while (!changes.empty()) {
        const std::size_t comma = changes.find(',');
        const auto difference = differenceOf(changes.substr(0, comma));
        if (!difference) {
            return std::nullopt;
        }
        report.changed.push_back(*difference);
        // With no comma left, the last entry has been taken and the loop ends.
        changes.remove_prefix(comma == std::string_view::npos ? changes.size() : comma + 1);
    }
    return report;
}

}  // namespace tgctl
