// SPDX-License-Identifier: Apache-2.0
// Installing and removing printers and ports of the print spooler, as an
// administrator does when installing a printer driver. Used by the tool
// `tgspool`; the programs never call this. Errors as in spooler.h.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace spool {

// A port: where the port monitor delivers a printer's documents.
// Targets: "device:PATH" (a printer device such as /dev/usb/lp0, read back
// for replies), "tcp:HOST:PORT" (raw TCP), "unix:PATH" (a Unix stream
// socket, such as the printer simulator's device endpoint), "file:PATH"
// (documents appended to the file, as for the "FILE:" port).
struct PortDefinition {
    std::string name;
    std::string description;
    std::string target;
};

struct PrinterDefinition {
    std::string name;
    std::string serverName;  // empty for a printer of this machine
    std::string driverName;
    std::string portName;  // must name an installed port
    std::uint32_t attributes = 0;
    std::uint32_t status = 0;
    std::int16_t yResolution = 0;
};

// A document in the queue: one that is being written, one whose delivery
// failed, or a reading document whose reply has not come.
struct QueuedJob {
    std::uint32_t jobId = 0;
    std::string printerName;
    std::string documentName;
    std::string state;
};

// An entry of the spool root that a listing skipped: a file that is not a
// regular file (error ENXIO), one larger than any entry (EFBIG), a damaged
// record (EBADMSG), or one that could not be read (its errno value).
struct RefusedEntry {
    std::string file;  // below the spool root, such as "printers/<digest>"
    int error = 0;
};

// Fails with EEXIST when the name is taken, EINVAL for an empty name or a
// target that does not parse, EFBIG when the names are too long to store.
bool AddPort(const PortDefinition& port);

// Fails with ENOENT for an unknown port, EBUSY while a printer uses it, and
// as a listing's refused entry when the port's own entry is refused.
bool DeletePort(std::string_view portName);

// Fails with EEXIST when the name is taken, ENOENT when the port is unknown,
// EINVAL for an empty name, EFBIG when the names are too long to store.
bool AddPrinter(const PrinterDefinition& printer);

// Removes the printer, its queued jobs and its data values. ENOENT when unknown.
bool DeletePrinter(std::string_view printerName);

// Every installed port and printer, each ordered by name (byte order).
// Entries that cannot be taken are skipped, and named in `refused` when
// that is given; the listing goes on with the others.
bool ListPorts(std::vector<PortDefinition>& ports, std::vector<RefusedEntry>* refused = nullptr);
bool ListPrinters(std::vector<PrinterDefinition>& printers, std::vector<RefusedEntry>* refused = nullptr);
// The queued jobs, by job number, skipping entries as above.
bool ListJobs(std::vector<QueuedJob>& jobs, std::vector<RefusedEntry>* refused = nullptr);

}  // namespace spool
