// SPDX-License-Identifier: Apache-2.0
// DensityTransfer.h - densample's exchange with its printer through TGLINK:
// the start-up read of the direct-thermal print density and the send with its
// read-back check and reset. TGLINK is loaded by the module name "TGLINK.dll"
// for each of them and unloaded again. Nothing here shows anything.
#pragma once

#include "printer_records.h"
#include "tglink.h"

#include <cstdint>

// The printer densample talks to: a printer of this name in the print spooler.
inline constexpr char kDensamplePrinter[] = "KVT Tagstamper T4103";

// The three records as the library last returned them.
using DensityRecords = tgclient::PrinterRecords;

enum class TransferResult {
    Done,            // read: the records hold the printer's values; send: set, read back alike, reset sent
    LibraryMissing,  // the library, or an export the step needs, cannot be found
    ReadFailed,      // DllGetPrinterParam failed
    SetFailed,       // DllSetPrinterAdjust failed, or the value read back differs from the one sent
};

class DensityTransfer {
public:
    DensityTransfer();

    // Reads the printer's settings into the records.
    TransferResult Read();

    // Sends the adjustments with thermalDensity set to density (the other
    // seven as last read), reads them back and, when the printer reports
    // density, resets it so that it takes the value into use. A read-back
    // that fails leaves the records as they were, so the next send still
    // passes the printer's own values along; one that succeeds replaces them.
    TransferResult Send(int density);

    int ThermalDensity() const { return m_records.adjust[TG_thermalDensity]; }
    const DensityRecords& Records() const { return m_records; }

private:
    PrinterTarget m_target{};
    DensityRecords m_records;
    int32_t m_systemError = 0;
};
