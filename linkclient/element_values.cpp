// SPDX-License-Identifier: Apache-2.0
#include "element_values.h"

#include "decimal_text.h"
#include "dotted_quad.h"

#include <bit>

namespace tgclient {

std::string formatValue(const ElementInfo& element, std::int32_t value) {
    if (element.form == ValueForm::DottedQuad) {
        // The four bytes of the int32 are taken in memory order, so the text follows the bytes'
        // layout rather than the number's value.
        return formatDottedQuad(std::bit_cast<Octets>(value));
    }
    return std::to_string(value);
}

std::string valueRange(const ElementInfo& element) {
    if (element.form == ValueForm::DottedQuad) {
        return "an IPv4 address a.b.c.d";
    }
    return "a whole number from " + std::to_string(element.minimum) + " to " +
           std::to_string(element.maximum);
}

ValueParse parseValue(const ElementInfo& element, std::string_view text) {
    const std::string name(element.name);
    // Checked first, so a DIP switch refuses even a value inside its 0 to 1 range.
    if (element.readOnly) {
        return {std::nullopt, name + " is read only: it is set by a switch on the printer"};
    }
    if (element.form == ValueForm::DottedQuad) {
        if (const auto octets = parseDottedQuad(text)) {
            return {std::bit_cast<std::int32_t>(*octets), {}};
        }
    } else if (const auto number = parseSignedDecimal(text);
               number && *number >= element.minimum && *number <= element.maximum) {
        // A number passes only when it parses strictly and lies within the bounds. For example,
        // "11" for thermalDensity falls through to "thermalDensity takes a whole number from -10
        // to 10".
        return {*number, {}};
    }
    // A dotted quad that fails to parse also arrives here.
    return {std::nullopt, name + " takes " + valueRange(element)};
}

// Every table row is compared by its record and index. Read-only rows are skipped, so DIP switch
// differences are never reported.
std::vector<ElementDifference> differingElements(const PrinterRecords& from, const PrinterRecords& to) {
    std::vector<ElementDifference> differences;
    for (const ElementInfo& element : elementTable()) {
        const std::int32_t before = from.value(element.record, element.index);
        const std::int32_t after = to.value(element.record, element.index);
        if (!element.readOnly && before != after) {
            differences.push_back({&element, before, after});
        }
    }
    return differences;
}

}  // namespace tgclient
