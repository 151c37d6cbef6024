// SPDX-License-Identifier: Apache-2.0
// An element's value as text, and text checked against the element's range,
// with a message that names the element when it does not fit.
#pragma once

#include "element_table.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tgclient {

// Decimal, or a.b.c.d for the three address elements.
std::string formatValue(const ElementInfo& element, std::int32_t value);

struct ValueParse {
    std::optional<std::int32_t> value;
    std::string error;  // names the element and what it takes; empty on success
};

// The value text for element; a read-only element refuses every value.
ValueParse parseValue(const ElementInfo& element, std::string_view text);

// What the element takes, for messages and help: "-10 to 10", "a.b.c.d".
std::string valueRange(const ElementInfo& element);

struct ElementDifference {
    const ElementInfo* element;
    std::int32_t from;
    std::int32_t to;
};

// The writable elements whose value differs between from and to, in table
// order (the DIP switches are the printer's own and never differ here).
std::vector<ElementDifference> differingElements(const PrinterRecords& from, const PrinterRecords& to);

}  // namespace tgclient
