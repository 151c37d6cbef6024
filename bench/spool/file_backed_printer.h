// SPDX-License-Identifier: Apache-2.0
// The printer the spooler benchmarks read: "T410" in a file-backed spool
// root of its own (TGSPOOL_ROOT names it while the object lives), on a port
// to the simulator's device endpoint.
#pragma once

#include "sim_process.h"
#include "temporary_directory.h"
#include "temporary_spool_root.h"

#include <string>

namespace tgbench {

class FileBackedPrinter {
public:
    // Throws std::runtime_error when the printer cannot be installed.
    FileBackedPrinter();

    const std::string& name() const { return m_name; }

private:
    const tgtest::TemporaryDirectory m_folder;
    const tgtest::SpoolRoot m_root{m_folder.path() / "root"};
    tgtest::SimProcess m_sim{{"--device", "unix:" + (m_folder.path() / "device.sock").string()}};
    const std::string m_name = "T410";
};

}  // namespace tgbench
