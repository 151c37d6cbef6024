// SPDX-License-Identifier: Apache-2.0
// Which installed printers an enumeration returns, and the level-4 and
// level-2 views of a printer.
#pragma once

#include "spool/admin.h"
#include "spool/spooler.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace spool {

// PRINTER_ENUM_LOCAL: printers without a server name; PRINTER_ENUM_CONNECTIONS:
// printers with one; PRINTER_ENUM_NAME: printers whose server name is `name`.
// A printer matching several flags is returned once; the order is kept.
std::vector<PrinterDefinition> selectPrinters(std::uint32_t flags, std::string_view name,
                                              const std::vector<PrinterDefinition>& installed);

PrinterInfo4 levelFourView(const PrinterDefinition& printer);
PrinterInfo2 levelTwoView(const PrinterDefinition& printer);

}  // namespace spool
