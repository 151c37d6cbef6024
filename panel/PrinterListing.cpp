// SPDX-License-Identifier: Apache-2.0
#include "PrinterListing.h"

#include "PrinterFamily.h"
#include "spool/spooler.h"

#include <os_version.h>

#include <algorithm>
#include <unordered_map>

std::vector<PrinterRow> PrinterListing::List() {
    osversion::OsVersionInfo version;
    osversion::GetVersionEx(version);
    return version.platformId == osversion::VER_PLATFORM_WIN32_NT ? ListNtFamily() : ListOtherPlatform();
}

namespace {

// A server's level-2 entries with a family driver, by printer name; of
// entries with the same name the first in the spooler's order counts.
using FamilyEntries = std::unordered_map<std::string, spool::PrinterInfo2>;

// One level-2 enumeration of the server (this machine when serverName is
// empty); a failed enumeration gives no entries.
FamilyEntries FamilyEntriesOf(const std::string& serverName) {
    FamilyEntries entries;
    std::vector<spool::PrinterInfo2> details;
    if (spool::EnumPrinters(spool::PRINTER_ENUM_NAME, serverName, details)) {
        for (spool::PrinterInfo2& detail : details) {
            if (IsFamilyDriver(detail.driverName)) {
                entries.try_emplace(detail.printerName, std::move(detail));
            }
        }
    }
    return entries;
}

}  // namespace

// Each server's printers are enumerated once for all its level-4 entries, so
// the listing grows with the number of printers, not with its square.
std::vector<PrinterRow> PrinterListing::ListNtFamily() {
    std::vector<PrinterRow> rows;
    std::vector<spool::PrinterInfo4> printers;
    if (!spool::EnumPrinters(spool::PRINTER_ENUM_LOCAL | spool::PRINTER_ENUM_CONNECTIONS, "", printers)) {
        return rows;
    }
    std::unordered_map<std::string, FamilyEntries> servers;
    for (const spool::PrinterInfo4& printer : printers) {
        auto server = servers.find(printer.serverName);
        if (server == servers.end()) {
            server = servers.emplace(printer.serverName, FamilyEntriesOf(printer.serverName)).first;
        }
        const auto detail = server->second.find(printer.printerName);
        if (detail == server->second.end()) {
            continue;
        }
        spool::PrinterHandle handle = nullptr;
        if (!spool::OpenPrinter(printer.printerName, &handle,
                                spool::PrinterDefaults{spool::PRINTER_ACCESS_USE})) {
            continue;
        }
        spool::ClosePrinter(handle);
        rows.push_back(
            {printer.printerName,
             ConnectionColumnText(printer.attributes, detail->second.serverName, detail->second.portName)});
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
