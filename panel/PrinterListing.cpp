// SPDX-License-Identifier: Apache-2.0
#include "PrinterListing.h"

#include "PrinterFamily.h"
#include "spool/spooler.h"

#include <os_version.h>

#include <algorithm>

std::vector<PrinterRow> PrinterListing::List() {
    osversion::OsVersionInfo version;
    osversion::GetVersionEx(version);
    return version.platformId == osversion::VER_PLATFORM_WIN32_NT ? ListNtFamily() : ListOtherPlatform();
}

std::vector<PrinterRow> PrinterListing::ListNtFamily() {
    std::vector<PrinterRow> rows;
    std::vector<spool::PrinterInfo4> printers;
    if (!spool::EnumPrinters(spool::PRINTER_ENUM_LOCAL | spool::PRINTER_ENUM_CONNECTIONS, "", printers)) {
        return rows;
    }
    for (const spool::PrinterInfo4& printer : printers) {
        std::vector<spool::PrinterInfo2> details;
        if (!spool::EnumPrinters(spool::PRINTER_ENUM_NAME, printer.serverName, details)) {
            continue;
        }
        const auto detail = std::find_if(details.begin(), details.end(), [&](const spool::PrinterInfo2& d) {
            return d.printerName == printer.printerName && IsFamilyDriver(d.driverName);
        });
        if (detail == details.end()) {
            continue;
        }
        spool::PrinterHandle handle = nullptr;
        if (!spool::OpenPrinter(printer.printerName, &handle,
                                spool::PrinterDefaults{spool::PRINTER_ACCESS_USE})) {
            continue;
        }
        spool::ClosePrinter(handle);
        rows.push_back({printer.printerName,
                        ConnectionColumnText(printer.attributes, detail->serverName, detail->portName)});
    }
    return rows;
}

std::vector<PrinterRow> PrinterListing::ListOtherPlatform() {
    std::vector<PrinterRow> rows;
    std::vector<spool::PrinterInfo2> printers;
    if (!spool::EnumPrinters(spool::PRINTER_ENUM_LOCAL, "", printers)) {
        return rows;
    }
    for (const spool::PrinterInfo2& printer : printers) {
        if (IsFamilyDriver(printer.driverName) &&
            (printer.status & spool::PRINTER_STATUS_USER_INTERVENTION) == 0) {
            rows.push_back({printer.printerName, printer.portName});
        }
    }
    return rows;
}

std::string PrinterListing::PortDescription(std::string_view portName) {
    std::vector<spool::PortInfo2> ports;
    if (!spool::EnumPorts(ports)) {
        return {};
    }
    const auto port = std::find_if(ports.begin(), ports.end(),
                                   [&](const spool::PortInfo2& p) { return p.portName == portName; });
    return port == ports.end() ? std::string() : port->description;
}
