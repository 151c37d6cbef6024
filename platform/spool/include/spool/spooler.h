// SPDX-License-Identifier: Apache-2.0
// The print spooler as the programs see it: printers and ports that an
// administrator installed (with the tool `tgspool`), raw documents that the
// port monitor delivers to a printer's port, and the printer data values the
// port monitor publishes (the printer's reply to a reading document).
//
// The calls have the shapes of the Windows spooler calls the programs make.
// The size-query-then-fill two-step is not copied: lists come back as vectors.
//
// Errors: a failing call returns false (or job 0) and leaves an errno value
// that spool::lastError() returns on the calling thread; errno holds the same
// value right after the call. GetPrinterData returns its error number
// directly, as the Windows call does.
//
// Where the state lives: the directory named by the environment variable
// TGSPOOL_ROOT, else $XDG_STATE_HOME/tgspool, else ~/.local/state/tgspool.
// It is read at every call. Printer and port names may hold any bytes
// (slashes, "..", control characters, any length); they never become file
// names.
//
// Threads: calls on different handles may run on different threads; one
// handle is used by one thread at a time. The port monitor of an ended
// document runs on a thread of its own that ClosePrinter waits for, so a
// closed handle leaves nothing running.
//
// Tracing: when the environment variable TGSPOOL_TRACE names a file, every
// call appends one line to it ("GetPrinterData ...", "SetJob ...", ...), so
// that tests can see which calls a client made and how often.
#pragma once

#include "spool/printer_attributes.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace spool {

// ---- Flags and words, with the values the Windows spooler uses ------------

// EnumPrinters flags.
inline constexpr std::uint32_t PRINTER_ENUM_LOCAL = 0x00000002;  // printers of this machine
inline constexpr std::uint32_t PRINTER_ENUM_CONNECTIONS =
    0x00000004;                                                 // connections to other machines' printers
inline constexpr std::uint32_t PRINTER_ENUM_NAME = 0x00000008;  // printers of the server `name`

// Printer status word.
inline constexpr std::uint32_t PRINTER_STATUS_USER_INTERVENTION = 0x00100000;

// Access rights for OpenPrinter.
inline constexpr std::uint32_t PRINTER_ACCESS_ADMINISTER = 0x00000004;
inline constexpr std::uint32_t PRINTER_ACCESS_USE = 0x00000008;
inline constexpr std::uint32_t PRINTER_ALL_ACCESS = 0x000F000C;

// SetJob commands.
inline constexpr std::uint32_t JOB_CONTROL_CANCEL = 3;

// ---- Information records ---------------------------------------------------

// Level-4 view of a printer.
struct PrinterInfo4 {
    std::string printerName;
    std::string serverName;  // empty for a printer of this machine
    std::uint32_t attributes = 0;
};

// The part of a printer's default device mode that the programs read.
struct DeviceMode {
    std::int16_t dmYResolution = 0;  // vertical resolution in dots per inch
};

// Level-2 view of a printer.
struct PrinterInfo2 {
    std::string serverName;  // empty for a printer of this machine
    std::string printerName;
    std::string portName;
    std::string driverName;
    DeviceMode devMode;  // the printer's default device mode
    std::uint32_t attributes = 0;
    std::uint32_t status = 0;
};

// Level-2 view of a port.
struct PortInfo2 {
    std::string portName;
    std::string description;
};

// What OpenPrinter is asked for: no data type and no device mode, only an
// access right (PRINTER_ACCESS_USE, PRINTER_ACCESS_ADMINISTER or
// PRINTER_ALL_ACCESS).
struct PrinterDefaults {
    std::uint32_t desiredAccess = PRINTER_ACCESS_USE;
};

// Level-1 document information: a raw document with this name, no output
// file, the printer's default data type.
struct DocInfo1 {
    std::string docName;
};

// An open printer. Only the calls below look inside.
class Printer;
using PrinterHandle = Printer*;

// ---- Calls -------------------------------------------------------------------

// Printers by flags, level 4: PRINTER_ENUM_LOCAL gives the printers of this
// machine, PRINTER_ENUM_CONNECTIONS the connections to printers of other
// machines (those installed with a server name); `name` must be empty.
bool EnumPrinters(std::uint32_t flags, std::string_view name, std::vector<PrinterInfo4>& printers);

// Printers by flags, level 2: PRINTER_ENUM_LOCAL and PRINTER_ENUM_CONNECTIONS
// as at level 4; PRINTER_ENUM_NAME gives the printers whose server name is
// `name` (the printers of this machine when `name` is empty).
bool EnumPrinters(std::uint32_t flags, std::string_view name, std::vector<PrinterInfo2>& printers);

// The ports of this machine, level 2, ordered by name (byte order).
bool EnumPorts(std::vector<PortInfo2>& ports);

// Opens the printer installed under exactly this name. Fails with ENOENT when
// there is none, EINVAL for an unknown access right, EBADMSG for a damaged
// printer entry, ENXIO for an entry that is not a regular file, EFBIG for one
// larger than any entry, and with the error number of the file access when
// the spool root cannot be read.
bool OpenPrinter(std::string_view printerName, PrinterHandle* printer, const PrinterDefaults& defaults);

// Level-2 information of an open printer.
bool GetPrinter(PrinterHandle printer, PrinterInfo2& info);

// Starts a raw document; returns its job identifier (> 0), or 0 on failure.
// A reading document ("Tgq4mon_DllGetStatus", "Tgq4mon_DllGetParam")
// removes the printer's earlier reply value at once, so that no earlier
// reply is ever served for this request.
std::uint32_t StartDocPrinter(PrinterHandle printer, const DocInfo1& document);

// Adds bytes to the started document; *written receives the count taken.
bool WritePrinter(PrinterHandle printer, const void* data, std::uint32_t size, std::uint32_t* written);

// Ends the document and hands it to the port monitor, which delivers it to
// the port's target on its own thread and, for a reading document, publishes
// the printer's reply as the value "GetDevRes," + printer name + "," in the
// layout of spool/reply_layout.h.
// A printer that does not answer within the reply wait publishes nothing.
bool EndDocPrinter(PrinterHandle printer);

// Reads the printer data value `valueName` into data[0..size). Returns 0 on
// success, ENOENT when there is no such value, ERANGE when it does not fit
// (nothing is copied then). *needed receives the value's size; *type, when
// not null, receives 3 (binary).
std::uint32_t GetPrinterData(PrinterHandle printer, std::string_view valueName, std::uint32_t* type,
                             std::uint8_t* data, std::uint32_t size, std::uint32_t* needed);

// Controls a job of this printer. JOB_CONTROL_CANCEL removes it from the
// queue (and keeps its reply from being published). Fails with ENOENT for a
// job that is not queued, EINVAL for another command.
bool SetJob(PrinterHandle printer, std::uint32_t jobId, std::uint32_t command);

// Waits for the port monitor of the handle's last document, then releases
// the handle. Fails with EBADF for a null handle.
bool ClosePrinter(PrinterHandle printer);

// The errno value the last failing call on this thread left.
int lastError();

}  // namespace spool
