// SPDX-License-Identifier: Apache-2.0
// Where a spooler read's time goes: the spooler calls a parameter read
// makes, in its order (the 100 ms pause included), each timed on its own,
// so that the cost above the pause can be traced to the call that has it.
#pragma once

#include <string>

namespace tgbench {

// Makes `rounds` reads of the printer `printerName` call by call, each after
// a bare 100 ms sleep as in the side-by-side measure, and prints the median
// of each call under `label`. Returns false when a call failed.
bool printSpoolerCallTimes(const char* label, const std::string& printerName, int rounds);

}  // namespace tgbench
