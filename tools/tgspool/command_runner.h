// SPDX-License-Identifier: Apache-2.0
// Carries out one parsed tgspool command on the spool root.
#pragma once

#include "command_line.h"

#include <ostream>

namespace tgspool {

// Returns the exit status: 0 done, 1 the spooler refused.
int runCommand(const Command& command, std::ostream& out, std::ostream& err);

}  // namespace tgspool
