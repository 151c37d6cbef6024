// SPDX-License-Identifier: Apache-2.0
// Everything the simulated printer keeps: the settings as last sent (what a
// read answers with), the settings taken into use by the last reset, the ten
// DIP switches and the status number.
#pragma once

#include "printer_settings.h"

#include <array>

namespace tgsim {

struct PrinterState {
    PrinterSettings stored;
    PrinterSettings inUse;
    std::array<bool, 10> dipSwitches{};  // switch 1 first
    int status = 0;                      // 0 to 99

    static constexpr int kMaxStatus = 99;

    bool operator==(const PrinterState&) const = default;
};

}  // namespace tgsim
