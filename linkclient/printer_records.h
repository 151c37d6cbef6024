// SPDX-License-Identifier: Apache-2.0
// PrinterRecords: the three settings records as the link library fills and
// takes them, and the one read that fills them.
#pragma once

#include "link_binding.h"
#include "tglink.h"

#include <array>
#include <cstdint>

namespace tgclient {

enum class Record {
    Param,    // PrinterParam, 29 elements
    Adjust,   // PrinterAdjust, 8 elements
    Address,  // PrinterAddress, 6 elements
};

using ParamRecord = std::array<std::int32_t, TG_PARAM_COUNT>;
using AdjustRecord = std::array<std::int32_t, TG_ADJUST_COUNT>;
using AddressRecord = std::array<std::int32_t, TG_ADDRESS_COUNT>;

struct PrinterRecords {
    ParamRecord param{};
    AdjustRecord adjust{};
    AddressRecord address{};

    std::int32_t value(Record record, int index) const;
    void setValue(Record record, int index, std::int32_t value);

    bool operator==(const PrinterRecords&) const = default;
};

// DllGetPrinterParam into records of the caller; returns the library's code.
// The library zero-fills them first, so a failed read leaves zeros.
std::int32_t readRecords(const LinkFunctions& link, const PrinterTarget& target, PrinterRecords& records,
                         std::int32_t& systemError);

}  // namespace tgclient
