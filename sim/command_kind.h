// SPDX-License-Identifier: Apache-2.0
// The commands of the printer's command language and their fixed layouts.
// Every command is ESC, a known text, fixed-size data and LF; the clients
// follow each command with one NUL byte, which the parser takes as padding.
#pragma once

#include <cstddef>
#include <span>
#include <string_view>

namespace tgsim {

enum class CommandKind {
    StatusRequest,       // ESC "WS" LF
    ParameterRequest,    // ESC "KVT;Z2;0" LF
    SetParameters,       // ESC "KVT;Z2;1," p0 p1 00 00 p2 00 00 00 LF
    SetAdjustments,      // ESC "KVT;Z2;2," 14 value bytes 00 00 LF
    SetIpAddress,        // ESC "IP;2," "ddd,ddd,ddd,ddd" LF
    SetGateway,          // ESC "IP;3," "ddd,ddd,ddd,ddd" LF
    SetSubnetMask,       // ESC "IP;4," "ddd,ddd,ddd,ddd" LF
    SetAddressFunction,  // ESC "KVT;IH;" digit LF (0/1 DHCP/BOOTP, 2/3 RARP)
    SetPort,             // ESC "KVT;PN," high low LF
    Reset,               // ESC "Z0" LF
};

struct CommandLayout {
    CommandKind kind;
    std::string_view name;  // for the log
    std::string_view head;  // the text after ESC
    size_t length;          // ESC through LF
};

std::span<const CommandLayout> commandLayouts();
const CommandLayout& layoutOf(CommandKind kind);

}  // namespace tgsim
