// SPDX-License-Identifier: Apache-2.0
#include "link_binding.h"

#include "library_loader.h"

#include <cerrno>
#include <cstring>

namespace tgclient {

namespace {

// Looks up name into function when its bit is in needed; false when the
// export is needed and missing.
template <class Function>
bool bindIfNeeded(winload::HMODULE module, ExportSet needed, Export bit, const char* name, Function& function,
                  std::string& error) {
    // An export not asked for stays null, and the bind counts as successful.
    if ((needed & bit) == 0) {
        return true;
    }
    function = winload::GetProcAddressAs<Function>(module, name);
    if (function == nullptr) {
        // bindAll stops at the first failure, so the error names only the first missing export.
        error = std::string("the link library has no function ") + name;
        return false;
    }
    return true;
}

}  // namespace

LinkBinding::LinkBinding(ExportSet needed, const char* moduleName) {
    m_module = winload::LoadLibraryA(moduleName);
    if (m_module == nullptr) {
        // On a load failure the module stays null, so ok() is false and no export is looked up.
        m_error = std::string("cannot load the link library ") + moduleName + ": " + std::strerror(errno);
        return;
    }
    // If any needed export is missing, the module is freed and m_module is set to null so that
    // ok() reports the failure. The functions are cleared so that no pointer into the freed module
    // stays reachable.
    if (!bindAll(needed)) {
        winload::FreeLibrary(m_module);
        m_module = nullptr;
        m_functions = {};
    }
}

// Only a loaded module is freed. Copying is deleted, so each module is freed once.
LinkBinding::~LinkBinding() {
    if (m_module != nullptr) {
        winload::FreeLibrary(m_module);
    }
}

bool LinkBinding::bindAll(ExportSet needed) {
    LinkFunctions& f = m_functions;
    // The && chain binds in bit order and stops at the first needed export that is missing, which
    // leaves m_error naming that export.
    return bindIfNeeded(m_module, needed, kGetPrinterStatus, "DllGetPrinterStatus", f.getPrinterStatus,
                        m_error) &&
           bindIfNeeded(m_module, needed, kGetPrinterParam, "DllGetPrinterParam", f.getPrinterParam,
                        m_error) &&
           bindIfNeeded(m_module, needed, kSetPrinterParam, "DllSetPrinterParam", f.setPrinterParam,
                        m_error) &&
           bindIfNeeded(m_module, needed, kSetPrinterAdjust, "DllSetPrinterAdjust", f.setPrinterAdjust,
                        m_error) &&
           bindIfNeeded(m_module, needed, kSetPrinterAdd, "DllSetPrinterAdd", f.setPrinterAdd, m_error) &&
           bindIfNeeded(m_module, needed, kResetPrinter, "DllResetPrinter", f.resetPrinter, m_error);
}

}  // namespace tgclient
