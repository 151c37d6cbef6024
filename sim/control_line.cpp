// SPDX-License-Identifier: Apache-2.0
#include "control_line.h"

#include "display_text.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <vector>

namespace tgsim {

namespace {

// How much of an unknown line or name a reply quotes.
constexpr size_t kQuotedLineLength = 40;

// Splits on runs of spaces, tabs and CRs, so "  fault   keep-open\r" gives two words. A line of
// only separators gives none, which applyControlLine reports as an empty control line.
std::vector<std::string_view> words(std::string_view line) {
    std::vector<std::string_view> result;
    size_t at = 0;
    while (at < line.size()) {
        const size_t start = line.find_first_not_of(" \t\r", at);
        if (start == std::string_view::npos) {
            break;
        }
        // For the last word find_first_of returns npos; min clamps it to the line's end so that
        // substr and the next search stay in range.
        const size_t end = std::min(line.find_first_of(" \t\r", start), line.size());
        result.push_back(line.substr(start, end - start));
        at = end;
    }
    return result;
}

// Accepts only text that is wholly a number. "12x" fails the end check, an empty word fails with
// an error, and a value beyond int range fails too.
std::optional<int> number(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

ControlResult error(std::string text) {
    return {"error: " + text};
}

ControlResult applyFault(std::string_view name, PrinterSimulator& simulator) {
    if (name == "none") {
        simulator.clearFaults();
        // Only faultsCleared is set here, so that connections held open are released; adding a
        // fault sets neither flag.
        return {"ok", false, true};
    }
    const std::optional<Fault> fault = faultFromName(name);
    if (!fault) {
        return error("unknown fault \"" + tgtext::shortPrefix(name, kQuotedLineLength) + "\"");
    }
    // Adding a fault that is already on leaves the set unchanged and still replies ok.
    simulator.addFault(*fault);
    return {"ok"};
}

}  // namespace

ControlResult applyControlLine(std::string_view line, PrinterSimulator& simulator) {
    const std::vector<std::string_view> word = words(line);
    if (word.empty()) {
        return error("empty control line");
    }
    // Each keyword needs an exact word count, so "quit now" or "fault a b" fall through to the
    // unknown-line error.
    if (word[0] == "quit" && word.size() == 1) {
        return {"ok", false, false, true};
    }
    if (word[0] == "fault" && word.size() == 2) {
        return applyFault(word[1], simulator);
    }
    if (word[0] == "status" && word.size() == 2) {
        const std::optional<int> status = number(word[1]);
        if (!status || !simulator.setStatus(*status)) {
            return error("status must be a number from 0 to 99");
        }
        return {"ok", true};
    }
    if (word[0] == "dip" && word.size() == 3) {
        const std::optional<int> switchNumber = number(word[1]);
        const std::optional<int> position = number(word[2]);
        // The position must be exactly 0 or 1. The switch number's range is left to setDipSwitch,
        // which changes nothing when it refuses.
        if (!switchNumber || !position || (*position != 0 && *position != 1) ||
            !simulator.setDipSwitch(*switchNumber, *position == 1)) {
            return error("usage: dip N 0|1 with N from 1 to 10");
        }
        return {"ok", true};
    }
    // The quoted line is cut to kQuotedLineLength characters by shortPrefix.
    return error("unknown control line \"" + tgtext::shortPrefix(line, kQuotedLineLength) + "\"");
}

}  // namespace tgsim
