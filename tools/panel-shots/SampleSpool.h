// SPDX-License-Identifier: Apache-2.0
// SampleSpool: a spool root of its own in a fresh temporary folder, with a
// few sample ports and printers installed through the spooler's
// administration calls. TGSPOOL_ROOT names it while the object lives; the
// folder is removed afterwards.
#pragma once

#include <filesystem>

class SampleSpool {
public:
    // Throws std::runtime_error when the folder or a port or printer cannot
    // be made.
    SampleSpool();
    ~SampleSpool();
    SampleSpool(const SampleSpool&) = delete;
    SampleSpool& operator=(const SampleSpool&) = delete;

    // A scratch folder beside the spool root, for the program's current
    // directory.
    std::filesystem::path scratch() const { return m_folder / "scratch"; }

private:
    std::filesystem::path m_folder;
};
