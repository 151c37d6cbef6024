// SPDX-License-Identifier: Apache-2.0
#include "file_backed_printer.h"

#include "spool/admin.h"

#include <stdexcept>

namespace tgbench {

// The member initializers have already created the folder, the spool root and the simulator, so
// the port can name the simulator's device path. AddPrinter is skipped when AddPort fails.
FileBackedPrinter::FileBackedPrinter() {
    if (!spool::AddPort({"USB001", "USB の仮想プリンタ ポート", "unix:" + m_sim.devicePath()}) ||
        !spool::AddPrinter({m_name, "", "KVT Tagstamper T4103", "USB001", 0x840, 0, 305})) {
        throw std::runtime_error("cannot install the printer");
    }
}

}  // namespace tgbench
