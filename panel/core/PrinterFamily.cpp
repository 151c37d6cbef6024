// SPDX-License-Identifier: Apache-2.0
#include "PrinterFamily.h"

#include "spool/printer_attributes.h"

#include <array>

namespace {

constexpr std::array<std::string_view, 2> kModelStrings{"KVT Tagstamper T4103", "KVT Tagstamper T4106"};

}  // namespace

bool IsFamilyDriver(std::string_view driverName) {
    // A model string matching anywhere in the name is enough; any text before or after it is
    // ignored.
    for (std::string_view model : kModelStrings) {
        if (driverName.find(model) != std::string_view::npos) {
            return true;
        }
    }
    return false;
}

std::string ConnectionColumnText(std::uint32_t attributes, std::string_view serverName,
                                 std::string_view portName) {
    // This is an exact comparison. An attribute word that has the network bit plus any other bit
    // set shows the port name.
    return std::string(attributes == spool::PRINTER_ATTRIBUTE_NETWORK ? serverName : portName);
}
