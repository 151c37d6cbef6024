// SPDX-License-Identifier: Apache-2.0
#include "printer_selection.h"

namespace spool {

std::vector<PrinterDefinition> selectPrinters(std::uint32_t flags, std::string_view name,
                                              const std::vector<PrinterDefinition>& installed) {
    std::vector<PrinterDefinition> selected;
    for (const auto& printer : installed) {
        // A printer counts as local exactly when its server name is empty.
        const bool local = printer.serverName.empty();
        // The flags are alternatives: one match suffices, and the single push_back keeps a printer
        // from appearing twice; LOCAL|CONNECTIONS returns every printer. With PRINTER_ENUM_NAME
        // and an empty name, local printers match too.
        if (((flags & PRINTER_ENUM_LOCAL) && local) || ((flags & PRINTER_ENUM_CONNECTIONS) && !local) ||
            ((flags & PRINTER_ENUM_NAME) && printer.serverName == name)) {
            selected.push_back(printer);
        }
    }
    return selected;
}

PrinterInfo4 levelFourView(const PrinterDefinition& printer) {
    return PrinterInfo4{printer.name, printer.serverName, printer.attributes};
}

PrinterInfo2 levelTwoView(const PrinterDefinition& printer) {
    PrinterInfo2 info;
    info.serverName = printer.serverName;
    info.printerName = printer.name;
    info.portName = printer.portName;
    info.driverName = printer.driverName;
    // Only the vertical resolution is carried into the device mode; its other fields keep their
    // defaults.
    info.devMode.dmYResolution = printer.yResolution;
    info.attributes = printer.attributes;
    info.status = printer.status;
    return info;
}

}  // namespace spool
