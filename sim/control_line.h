// SPDX-License-Identifier: Apache-2.0
// Control lines that a test writes to the simulator while it runs:
//   fault NAME      switch a fault on (see fault.h for the names)
//   fault none      switch every fault off
//   status N        the status number, 0 to 99
//   dip N 0|1       DIP switch N (1 to 10) off or on
//   quit            end the simulator
// Each line gets one reply: "ok" or "error: ...".
#pragma once

#include "printer_simulator.h"

#include <string>
#include <string_view>

namespace tgsim {

struct ControlResult {
    std::string reply;
    bool stateChanged = false;   // the printer state must be saved
    bool faultsCleared = false;  // connections held open must be released
    bool quit = false;
};

ControlResult applyControlLine(std::string_view line, PrinterSimulator& simulator);

}  // namespace tgsim
