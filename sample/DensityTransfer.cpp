// SPDX-License-Identifier: Apache-2.0
#include "DensityTransfer.h"

#include "library_loader.h"

#include <cstring>

namespace {

constexpr const char* kLinkModule = "TGLINK.dll";

// TGLINK, loaded for the length of one step.
class LinkLibrary {
public:
    LinkLibrary() : m_module(winload::LoadLibraryA(kLinkModule)) {}
    ~LinkLibrary() {
        if (m_module != nullptr) {
            winload::FreeLibrary(m_module);
        }
    }
    LinkLibrary(const LinkLibrary&) = delete;
    LinkLibrary& operator=(const LinkLibrary&) = delete;

    // The export with that name, or null (also when the library did not load).
    template <class Function>
    Function Find(const char* name) const {
        Function function = nullptr;
        if (winload::FARPROC address = winload::GetProcAddress(m_module, name)) {
            std::memcpy(&function, &address, sizeof function);
        }
        return function;
    }

private:
    winload::HMODULE m_module;
};

int32_t ReadInto(DllGetPrinterParamFn getParam, const PrinterTarget& target, DensityRecords& records,
                 int32_t& systemError) {
    return getParam(&target, records.param.data(), records.adjust.data(), records.address.data(),
                    &systemError);
}

}  // namespace

DensityTransfer::DensityTransfer() {
    m_target.connectionKind = TG_CONNECTION_SPOOLER;
    m_target.printerNameLength = sizeof kDensamplePrinter - 1;
    m_target.printerName = kDensamplePrinter;
}

TransferResult DensityTransfer::Read() {
    const LinkLibrary library;
    const auto getParam = library.Find<DllGetPrinterParamFn>("DllGetPrinterParam");
    if (getParam == nullptr) {
        return TransferResult::LibraryMissing;
    }
    return ReadInto(getParam, m_target, m_records, m_systemError) == TG_OK ? TransferResult::Done
                                                                           : TransferResult::ReadFailed;
}

TransferResult DensityTransfer::Send(int density) {
    m_records.adjust[TG_thermalDensity] = density;
    const LinkLibrary library;
    const auto setAdjust = library.Find<DllSetPrinterAdjustFn>("DllSetPrinterAdjust");
    const auto getParam = library.Find<DllGetPrinterParamFn>("DllGetPrinterParam");
    const auto reset = library.Find<DllResetPrinterFn>("DllResetPrinter");
    if (setAdjust == nullptr || getParam == nullptr || reset == nullptr) {
        return TransferResult::LibraryMissing;
    }
    if (setAdjust(&m_target, m_records.adjust.data(), &m_systemError) != TG_OK) {
        return TransferResult::SetFailed;
    }
    // The library zero-fills the records it reads into when the read fails,
    // so the read-back goes into records of its own.
    DensityRecords readBack;
    if (ReadInto(getParam, m_target, readBack, m_systemError) != TG_OK) {
        return TransferResult::ReadFailed;
    }
    m_records = readBack;
    if (readBack.adjust[TG_thermalDensity] != density) {
        return TransferResult::SetFailed;
    }
    // The printer takes the new value into use; what the reset answers is not
    // looked at.
    reset(&m_target, &m_systemError);
    return TransferResult::Done;
}
