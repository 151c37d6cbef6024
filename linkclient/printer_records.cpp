// SPDX-License-Identifier: Apache-2.0
#include "printer_records.h"

namespace tgclient {

// at throws std::out_of_range for an index past the record. A negative index becomes a huge size_t
// and throws too.
std::int32_t PrinterRecords::value(Record record, int index) const {
    const auto at = static_cast<std::size_t>(index);
    switch (record) {
        case Record::Param:
            return param.at(at);
        case Record::Adjust:
            return adjust.at(at);
        case Record::Address:
            return address.at(at);
    }
    // This is reached only for a value outside the three enumerators.
    return 0;
}

// This has the same bounds rule as value: at throws rather than writing past a record.
void PrinterRecords::setValue(Record record, int index, std::int32_t value) {
    const auto at = static_cast<std::size_t>(index);
    switch (record) {
        case Record::Param:
            param.at(at) = value;
            return;
        case Record::Adjust:
            adjust.at(at) = value;
            return;
        case Record::Address:
            address.at(at) = value;
            return;
    }
}

std::int32_t readRecords(const LinkFunctions& link, const PrinterTarget& target, PrinterRecords& records,
                         std::int32_t& systemError) {
    // The three arrays' buffers are passed directly, with sizes fixed by the TG_*_COUNT constants.
    // getPrinterParam must have been bound, or this call goes through a null pointer.
    return link.getPrinterParam(&target, records.param.data(), records.adjust.data(), records.address.data(),
                                &systemError);
}

}  // namespace tgclient
