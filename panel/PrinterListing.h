// SPDX-License-Identifier: Apache-2.0
// PrinterListing.h - the installed printers of the family, as the printer
// selection lists them, and the description of a port.
#pragma once

#include <string>
#include <string_view>
#include <vector>

struct PrinterRow {
    std::string printerName;
    std::string connection;  // port name, or the server of a shared printer
};

class PrinterListing {
public:
    // The rows in the spooler's order. On the NT platform family: local
    // printers and connections, each listed when its level-2 entry has a
    // family driver and it opens for use. On other platforms: local printers
    // with a family driver that do not wait for the user. A failed
    // enumeration gives no rows.
    static std::vector<PrinterRow> List();

    // The description of the first port named exactly portName; empty when
    // there is none.
    static std::string PortDescription(std::string_view portName);

private:
    static std::vector<PrinterRow> ListNtFamily();
    static std::vector<PrinterRow> ListOtherPlatform();
};
