// SPDX-License-Identifier: Apache-2.0
#include "fault.h"

#include <array>
#include <utility>

namespace tgsim {

namespace {

// One table serves lookups in both directions, so a name listed here is accepted on control lines
// and also shown in fault lists.
constexpr std::array<std::pair<Fault, std::string_view>, 8> kNames{{
    {Fault::NoAnswer, "no-answer"},
    {Fault::ZeroFirstWord, "zero-first-word"},
    {Fault::SplitAnswer, "split-answer"},
    {Fault::EarlyTerminator, "early-terminator"},
    {Fault::UnsolicitedBytes, "unsolicited-bytes"},
    {Fault::CloseAtOnce, "close-at-once"},
    {Fault::KeepOpen, "keep-open"},
    {Fault::DifferingReadback, "differing-readback"},
}};

}  // namespace

std::optional<Fault> faultFromName(std::string_view name) {
    for (const auto& [fault, text] : kNames) {
        if (text == name) {
            return fault;
        }
    }
    return std::nullopt;
}

std::string_view faultName(Fault fault) {
    for (const auto& [candidate, text] : kNames) {
        if (candidate == fault) {
            return text;
        }
    }
    // Reached only for a value that kNames does not list.
    return "unknown";
}

std::string faultListText(const FaultSet& faults) {
    if (faults.empty()) {
        return "none";
    }
    std::string text;
    // FaultSet is an ordered set, so the list follows the enum's order, not the order in which the
    // faults were switched on.
    for (Fault fault : faults) {
        if (!text.empty()) {
            text += ", ";
        }
        text += faultName(fault);
    }
    return text;
}

}  // namespace tgsim
