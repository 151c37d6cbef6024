// SPDX-License-Identifier: Apache-2.0
// The printer's settings as text: name=value lines, or one JSON object
// {"param":{...},"adjust":{...},"address":{...}} in which addresses are
// strings a.b.c.d and every other value a number.
#pragma once

#include "element_table.h"

#include <string>
#include <vector>

namespace tgctl {

// The elements in the order given; all of them, in table order, when empty.
std::string recordLines(const tgclient::PrinterRecords& records,
                        const std::vector<const tgclient::ElementInfo*>& elements);
std::string recordJson(const tgclient::PrinterRecords& records,
                       const std::vector<const tgclient::ElementInfo*>& elements);

// One element's value as a JSON value.
std::string jsonValue(const tgclient::ElementInfo& element, std::int32_t value);

}  // namespace tgctl
