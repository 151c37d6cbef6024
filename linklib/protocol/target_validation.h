// SPDX-License-Identifier: Apache-2.0
// Whether a PrinterTarget names a printer the library can try to reach.
#pragma once

#include "tglink.h"

namespace tglink {

enum class CallKind {
    Reading,
    Writing
};

// Spooler target: name length 2 to 65535 and a name. Reading calls also need
// a name of at most 244 characters, which is what fits the name of the
// answer value ("GetDevRes," name ",") in its 256-byte buffer
// (spool/reply_layout.h).
// Network target: address neither 0.0.0.0 nor 255.255.255.255, port at most
// 65535 (0 passes). Any other connection kind is refused.
bool isValidTarget(const PrinterTarget& target, CallKind kind);

}  // namespace tglink
