// SPDX-License-Identifier: Apache-2.0
#include "record_text.h"

#include "element_values.h"
#include "json_text.h"

namespace tgctl {

namespace {

// An empty selection means every element of elementTable, in table order. Otherwise the caller's
// order and any repeats are kept.
std::vector<const tgclient::ElementInfo*> orAll(const std::vector<const tgclient::ElementInfo*>& elements) {
    if (!elements.empty()) {
        return elements;
    }
    std::vector<const tgclient::ElementInfo*> all;
    for (const tgclient::ElementInfo& element : tgclient::elementTable()) {
        all.push_back(&element);
    }
    return all;
}

}  // namespace

std::string jsonValue(const tgclient::ElementInfo& element, std::int32_t value) {
    const std::string text = tgclient::formatValue(element, value);
    // Dotted-quad values are quoted as JSON strings. Every other value is written bare, just as
    // formatValue gives it.
    return element.form == tgclient::ValueForm::DottedQuad ? jsonString(text) : text;
}

std::string recordLines(const tgclient::PrinterRecords& records,
                        const std::vector<const tgclient::ElementInfo*>& elements) {
    std::string text;
    for (const tgclient::ElementInfo* element : orAll(elements)) {
        // One "name=value" line per element, with the value taken from its record at the element's
        // index.
        text += std::string(element->name) + '=' +
                tgclient::formatValue(*element, records.value(element->record, element->index)) + '\n';
    }
    return text;
}

std::string recordJson(const tgclient::PrinterRecords& records,
                       const std::vector<const tgclient::ElementInfo*>& elements) {
    const auto chosen = orAll(elements);
    std::string text = "{";
    // All three groups are always written. A selection from one record still gives the others as
    // {}: for example, one param name yields "adjust":{} and "address":{}.
    const std::pair<tgclient::Record, const char*> groups[] = {{tgclient::Record::Param, "param"},
                                                               {tgclient::Record::Adjust, "adjust"},
                                                               {tgclient::Record::Address, "address"}};
    for (const auto& [record, key] : groups) {
        // After the opening brace the text has length 1, so only the later groups get a leading
        // comma.
        text += std::string(text.size() > 1 ? "," : "") + '"' + key + "\":{";
        bool first = true;
        // Inside a group, elements keep the selection's order.
        for (const tgclient::ElementInfo* element : chosen) {
            if (element->record != record) {
                continue;
            }
            text += std::string(first ? "" : ",") + jsonString(element->name) + ':' +
                    jsonValue(*element, records.value(record, element->index));
            first = false;
        }
        text += '}';
    }
    return text + "}\n";
}

}  // namespace tgctl
