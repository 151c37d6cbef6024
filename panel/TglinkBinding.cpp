// SPDX-License-Identifier: Apache-2.0
#include "TglinkBinding.h"

#include "PanelMessageBox.h"
#include "TransferMessages.h"
#include "ui/MessageBox.h"
#include "ui/ProcessExit.h"

namespace {

// Read binds only DllGetPrinterParam; every other use binds the write set.
tgclient::ExportSet ExportsOf(TglinkBinding::Use use) {
    return use == TglinkBinding::Use::Read ? tgclient::ExportSet{tgclient::kGetPrinterParam}
                                           : tgclient::kWriteExports;
}

}  // namespace

// The constructor never returns with a failed binding: the message is shown and the process exits
// with status 0. Callers can therefore use functions() without checking.
TglinkBinding::TglinkBinding(Use use) : m_binding(ExportsOf(use)) {
    // A failed binding has already freed the library.
    if (!m_binding.ok()) {
        PanelMessageBox(kMsgLibraryMissing, ui::MB_OK | ui::MB_ICONINFORMATION, nullptr);
        ui::ExitProcess(0);
    }
}
