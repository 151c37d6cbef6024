// SPDX-License-Identifier: Apache-2.0
#include "TglinkBinding.h"

#include "PanelMessageBox.h"
#include "TransferMessages.h"
#include "library_loader.h"
#include "ui/MessageBox.h"
#include "ui/ProcessExit.h"

#include <cstring>

namespace {

// Looks up one export into a typed function pointer; false when it is missing.
template <class Function>
bool Bind(winload::HMODULE module, const char* name, Function& function) {
    winload::FARPROC address = winload::GetProcAddress(module, name);
    if (address == nullptr) {
        return false;
    }
    static_assert(sizeof function == sizeof address);
    std::memcpy(&function, &address, sizeof function);
    return true;
}

}  // namespace

TglinkBinding::TglinkBinding(Use use) {
    m_module = winload::LoadLibraryA("TGLINK.dll");
    if (m_module == nullptr || !BindAll(use)) {
        FailAndExit();
    }
}

TglinkBinding::~TglinkBinding() {
    if (m_module != nullptr) {
        winload::FreeLibrary(m_module);
    }
}

bool TglinkBinding::BindAll(Use use) {
    if (!Bind(m_module, "DllGetPrinterParam", getPrinterParam)) {
        return false;
    }
    if (use == Use::Read) {
        return true;
    }
    return Bind(m_module, "DllSetPrinterParam", setPrinterParam) &&
           Bind(m_module, "DllSetPrinterAdjust", setPrinterAdjust) &&
           Bind(m_module, "DllSetPrinterAdd", setPrinterAdd) &&
           Bind(m_module, "DllResetPrinter", resetPrinter);
}

void TglinkBinding::FailAndExit() {
    if (m_module != nullptr) {
        winload::FreeLibrary(m_module);
        m_module = nullptr;
    }
    PanelMessageBox(kMsgLibraryMissing, ui::MB_OK | ui::MB_ICONINFORMATION, nullptr);
    ui::ExitProcess(0);
}
