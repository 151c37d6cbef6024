// SPDX-License-Identifier: Apache-2.0
#include "DensityTransfer.h"

#include "element_table.h"
#include "link_binding.h"
#include "verified_write.h"

DensityTransfer::DensityTransfer() {
    m_target.connectionKind = TG_CONNECTION_SPOOLER;
    m_target.printerNameLength = sizeof kDensamplePrinter - 1;
    m_target.printerName = kDensamplePrinter;
}

TransferResult DensityTransfer::Read() {
    const tgclient::LinkBinding library(tgclient::kGetPrinterParam);
    if (!library.ok()) {
        return TransferResult::LibraryMissing;
    }
    return tgclient::readRecords(library.functions(), m_target, m_records, m_systemError) == TG_OK
               ? TransferResult::Done
               : TransferResult::ReadFailed;
}

TransferResult DensityTransfer::Send(int density) {
    m_records.adjust[TG_thermalDensity] = density;
    const tgclient::LinkBinding library(tgclient::kSetPrinterAdjust | tgclient::kGetPrinterParam |
                                        tgclient::kResetPrinter);
    if (!library.ok()) {
        return TransferResult::LibraryMissing;
    }
    // Only the density is proved; the printer takes it into use by the
    // reset, whose answer is not looked at.
    tgclient::WriteOptions options;
    options.compared = {&tgclient::elementAt(tgclient::Record::Adjust, TG_thermalDensity)};
    tgclient::WriteRecords records;
    records.adjust = m_records.adjust;
    const tgclient::WriteOutcome outcome =
        tgclient::verifiedWrite(library.functions(), m_target, records, options);
    m_systemError = outcome.systemError;
    if (outcome.set == tgclient::StepResult::Failed) {
        return TransferResult::SetFailed;
    }
    // The read-back goes into records of its own (the library zero-fills
    // what it reads into when the read fails), so a failed one leaves the
    // printer's last values for the next send.
    if (outcome.readBack == tgclient::StepResult::Failed) {
        return TransferResult::ReadFailed;
    }
    m_records = outcome.readBackRecords;
    return outcome.compare == tgclient::StepResult::Done ? TransferResult::Done : TransferResult::SetFailed;
}
