// SPDX-License-Identifier: Apache-2.0
// The elements of the three settings records by name: the names are those of
// the link library's header without their "TG_" prefix (thermalDensity,
// backFeedSpeed, ipAddress, ...), in record order (PrinterParam,
// PrinterAdjust, PrinterAddress), each with the values it may take.
#pragma once

#include "printer_records.h"

#include <cstdint>
#include <span>
#include <string_view>

namespace tgclient {

enum class ValueForm {
    Number,      // a whole number from minimum to maximum
    DottedQuad,  // four address bytes in memory order, written a.b.c.d
};

struct ElementInfo {
    std::string_view name;
    Record record;
    int index;
    ValueForm form;
    std::int32_t minimum;
    std::int32_t maximum;
    bool readOnly;  // the DIP switches: read from the printer, never sent

    bool operator==(const ElementInfo&) const = default;
};

// All 43 elements, PrinterParam first, each record in element order.
std::span<const ElementInfo> elementTable();

// The element with that exact name, or null.
const ElementInfo* findElement(std::string_view name);

// The element at index of record (index within the record's bounds).
const ElementInfo& elementAt(Record record, int index);

}  // namespace tgclient
