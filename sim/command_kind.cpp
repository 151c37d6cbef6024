// SPDX-License-Identifier: Apache-2.0
#include "command_kind.h"

#include <array>

namespace tgsim {

namespace {

// The length counts ESC, the head, the fixed data and LF. For status-request that is 1 + 2 + 0 + 1
// = 4, and for set-adjustments 1 + 9 + 16 + 1 = 27. The parser takes the first entry whose whole
// head matches, in this order, so a head that was a prefix of another would hide it.
constexpr std::array<CommandLayout, 10> kLayouts{{
    {CommandKind::StatusRequest, "status-request", "WS", 4},
    {CommandKind::ParameterRequest, "parameter-request", "KVT;Z2;0", 10},
    {CommandKind::SetParameters, "set-parameters", "KVT;Z2;1,", 19},
    {CommandKind::SetAdjustments, "set-adjustments", "KVT;Z2;2,", 27},
    {CommandKind::SetIpAddress, "set-ip-address", "IP;2,", 22},
    {CommandKind::SetGateway, "set-gateway", "IP;3,", 22},
    {CommandKind::SetSubnetMask, "set-subnet-mask", "IP;4,", 22},
    {CommandKind::SetAddressFunction, "set-address-function", "KVT;IH;", 10},
    {CommandKind::SetPort, "set-port", "KVT;PN,", 11},
    {CommandKind::Reset, "reset", "Z0", 4},
}};

}  // namespace

std::span<const CommandLayout> commandLayouts() {
    return kLayouts;
}

// A linear search over the ten entries, returning the first with this kind.
const CommandLayout& layoutOf(CommandKind kind) {
    for (const CommandLayout& layout : kLayouts) {
        if (layout.kind == kind) {
            return layout;
        }
    }
    return kLayouts.front();  // unreachable: every kind has a layout
}

}  // namespace tgsim
