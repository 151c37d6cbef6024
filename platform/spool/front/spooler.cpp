// SPDX-License-Identifier: Apache-2.0
// The spooler calls: each checks its arguments, works through the store or
// the open printer, records its errno value on failure and traces itself.
#include "spool/spooler.h"

#include "call_trace.h"
#include "last_error.h"
#include "printer_selection.h"
#include "spooler_backend.h"

#include <cerrno>
#include <cstring>

namespace spool {
namespace {

// Reported by GetPrinterData as the type of every value it reads.
constexpr std::uint32_t kBinaryValueType = 3;

// Ends a call: records the error (if any) for the caller and traces the call.
bool finishCall(std::string_view call, std::string_view printerName, std::string_view detail, int error) {
    // Traced before the error is recorded: tracing opens and writes a file, which may change
    // errno, and setLastError must leave the call's own error there. A successful call leaves the
    // last error as it was.
    traceCall(call, printerName, detail, error);
    if (error)
        setLastError(error);
    return error == 0;
}

template <typename View, typename MakeView>
bool enumeratePrinters(std::string_view call, std::uint32_t flags, std::string_view name,
                       std::vector<View>& printers, MakeView makeView) {
    // Cleared first, so a failing listing hands back no printers.
    printers.clear();
    std::vector<PrinterDefinition> installed;
    // The backend is chosen anew at each call.
    const int error = installedBackend()->listPrinters(installed);
    if (error == 0) {
        for (const auto& printer : selectPrinters(flags, name, installed))
            printers.push_back(makeView(printer));
    }
    return finishCall(call, name, "flags " + std::to_string(flags), error);
}

}  // namespace

bool EnumPrinters(std::uint32_t flags, std::string_view name, std::vector<PrinterInfo4>& printers) {
    // The level-4 listing refuses any name and PRINTER_ENUM_NAME with EINVAL, so it selects only
    // by the local and connection flags; the level-2 listing below takes both.
    if (!name.empty() || (flags & PRINTER_ENUM_NAME)) {
        printers.clear();
        return finishCall("EnumPrinters4", name, "flags " + std::to_string(flags), EINVAL);
    }
    return enumeratePrinters("EnumPrinters4", flags, name, printers, levelFourView);
}

bool EnumPrinters(std::uint32_t flags, std::string_view name, std::vector<PrinterInfo2>& printers) {
    return enumeratePrinters("EnumPrinters2", flags, name, printers, levelTwoView);
}

bool EnumPorts(std::vector<PortInfo2>& ports) {
    ports.clear();
    const int error = installedBackend()->listPorts(ports);
    return finishCall("EnumPorts", "", "", error);
}

bool OpenPrinter(std::string_view printerName, PrinterHandle* printer, const PrinterDefaults& defaults) {
    const std::string detail = "access " + std::to_string(defaults.desiredAccess);
    if (!printer)
        return finishCall("OpenPrinter", printerName, detail, EINVAL);
    *printer = nullptr;
    // The handle was cleared above, so every failure from here leaves it null. Access of zero, or
    // with bits outside PRINTER_ALL_ACCESS, is refused.
    if (defaults.desiredAccess == 0 || (defaults.desiredAccess & ~PRINTER_ALL_ACCESS)) {
        return finishCall("OpenPrinter", printerName, detail, EINVAL);
    }
    std::unique_ptr<Printer> opened;
    if (int error = installedBackend()->openPrinter(printerName, defaults.desiredAccess, opened)) {
        return finishCall("OpenPrinter", printerName, detail, error);
    }
    *printer = opened.release();
    // Ownership passed to the caller's handle by release above; ClosePrinter deletes it.
    return finishCall("OpenPrinter", printerName, detail, 0);
}

bool GetPrinter(PrinterHandle printer, PrinterInfo2& info) {
    if (!printer)
        return finishCall("GetPrinter", "", "level 2", EBADF);
    return finishCall("GetPrinter", printer->name(), "level 2", printer->currentInfo(info));
}

std::uint32_t StartDocPrinter(PrinterHandle printer, const DocInfo1& document) {
    if (!printer) {
        finishCall("StartDocPrinter", "", document.docName, EBADF);
        return 0;
    }
    std::uint32_t jobId = 0;
    const int error = printer->startDocument(document.docName, jobId);
    // The traced job number is whatever startDocument left, 0 if it set none.
    finishCall("StartDocPrinter", printer->name(), document.docName + " job " + std::to_string(jobId), error);
    // Job numbers are greater than 0, so 0 signals failure.
    return error ? 0 : jobId;
}

bool WritePrinter(PrinterHandle printer, const void* data, std::uint32_t size, std::uint32_t* written) {
    // Cleared before any check so a failing call never reports bytes written; on success the whole
    // size counts.
    if (written)
        *written = 0;
    if (!printer || !written)
        return finishCall("WritePrinter", "", "", printer ? EINVAL : EBADF);
    const int error = printer->write(data, size);
    if (error == 0)
        *written = size;
    return finishCall("WritePrinter", printer->name(), std::to_string(size) + " bytes", error);
}

bool EndDocPrinter(PrinterHandle printer) {
    if (!printer)
        return finishCall("EndDocPrinter", "", "", EBADF);
    return finishCall("EndDocPrinter", printer->name(), "", printer->endDocument());
}

std::uint32_t GetPrinterData(PrinterHandle printer, std::string_view valueName, std::uint32_t* type,
                             std::uint8_t* data, std::uint32_t size, std::uint32_t* needed) {
    // Unlike the bool calls, this returns the errno value itself and never records a last error.
    if (!printer || !needed) {
        traceCall("GetPrinterData", "", valueName, printer ? EINVAL : EBADF);
        return printer ? EINVAL : EBADF;
    }
    std::vector<std::uint8_t> value;
    int error = printer->readData(valueName, value);
    if (error == 0) {
        *needed = static_cast<std::uint32_t>(value.size());
        if (type)
            *type = kBinaryValueType;
        // The needed size is already set, so a too-small buffer gives ERANGE with the size to
        // retry with: a 12-byte value and size 8 yield needed 12. A null data pointer fails
        // likewise unless the value is empty.
        if (value.size() > size || (!data && !value.empty())) {
            error = ERANGE;
        } else if (!value.empty()) {
            std::memcpy(data, value.data(), value.size());
        }
    }
    traceCall("GetPrinterData", printer->name(), valueName, error);
    return static_cast<std::uint32_t>(error);
}

bool SetJob(PrinterHandle printer, std::uint32_t jobId, std::uint32_t command) {
    const std::string detail = "job " + std::to_string(jobId) + " command " + std::to_string(command);
    if (!printer)
        return finishCall("SetJob", "", detail, EBADF);
    // Only cancelling is supported; every other command is EINVAL.
    if (command != JOB_CONTROL_CANCEL)
        return finishCall("SetJob", printer->name(), detail, EINVAL);
    return finishCall("SetJob", printer->name(), detail, printer->cancelJob(jobId));
}

bool ClosePrinter(PrinterHandle printer) {
    if (!printer)
        return finishCall("ClosePrinter", "", "", EBADF);
    // Copied before delete, since name() returns a reference into the printer being freed.
    const std::string name = printer->name();
    // The handle holds the object released by OpenPrinter; after this it must not be used again.
    delete printer;
    return finishCall("ClosePrinter", name, "", 0);
}

}  // namespace spool
