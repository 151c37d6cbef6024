// SPDX-License-Identifier: Apache-2.0
// What the spooler calls ask of the spooler behind them. Two backends, one
// folder each: the file-backed registry under a spool root (file/, chosen when
// TGSPOOL_ROOT is set, as the demo and the tests do) and CUPS (cups/, the
// spooler Linux users have, chosen otherwise). Calls return 0 or an errno
// value.
#pragma once

#include "spool/admin.h"
#include "spool/spooler.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace spool {

// An open printer: what a PrinterHandle points to.
class Printer {
public:
    virtual ~Printer() = default;

    // The name the printer was opened by.
    virtual const std::string& name() const = 0;
    // The printer as installed now, level 2.
    virtual int currentInfo(PrinterInfo2& info) const = 0;
    virtual int startDocument(const std::string& documentName, std::uint32_t& jobId) = 0;
    virtual int write(const void* data, std::uint32_t size) = 0;
    virtual int endDocument() = 0;
    // The printer data value `valueName`; ENOENT when there is none.
    virtual int readData(std::string_view valueName, std::vector<std::uint8_t>& value) const = 0;
    virtual int cancelJob(std::uint32_t jobId) = 0;
};

class SpoolerBackend {
public:
    virtual ~SpoolerBackend() = default;

    // Every printer, with the fields of a level-2 view.
    virtual int listPrinters(std::vector<PrinterDefinition>& printers) const = 0;
    // Every port, ordered by name.
    virtual int listPorts(std::vector<PortInfo2>& ports) const = 0;
    // ENOENT when no printer has this name.
    virtual int openPrinter(std::string_view name, std::uint32_t access,
                            std::unique_ptr<Printer>& printer) const = 0;
};

// The file-backed registry when TGSPOOL_ROOT is set, CUPS otherwise; read at
// every call.
std::unique_ptr<SpoolerBackend> installedBackend();

std::unique_ptr<SpoolerBackend> makeFileBackend();
std::unique_ptr<SpoolerBackend> makeCupsBackend();

}  // namespace spool
