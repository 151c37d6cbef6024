// SPDX-License-Identifier: Apache-2.0
// The ways the simulated printer can misbehave on purpose.
#pragma once

#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace tgsim {

enum class Fault {
    NoAnswer,           // read commands get no reply
    ZeroFirstWord,      // the answer's first two bytes are 00 00
    SplitAnswer,        // the answer goes out in two parts with a pause between
    EarlyTerminator,    // as split, with a CR LF pair inside the first part
    UnsolicitedBytes,   // a status message right after accepting a connection
    CloseAtOnce,        // the connection is closed right after accepting it
    KeepOpen,           // the connection stays open after the client's shutdown
    DifferingReadback,  // the parameter answer shows the thermal density off by one
};

using FaultSet = std::set<Fault>;

std::optional<Fault> faultFromName(std::string_view name);
std::string_view faultName(Fault fault);
// "no-answer, split-answer" or "none".
std::string faultListText(const FaultSet& faults);

}  // namespace tgsim
