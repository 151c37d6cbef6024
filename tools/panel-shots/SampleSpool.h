// SPDX-License-Identifier: Apache-2.0
// SampleSpool: a temporary spool root with a few sample printers, made with
// the administration tool tgspool beside this program. TGSPOOL_ROOT names it
// while the object lives; it is removed afterwards.
#pragma once

#include "temporary_directory.h"
#include "temporary_spool_root.h"

#include <filesystem>

class SampleSpool {
public:
    // Throws std::runtime_error when the root or a printer cannot be made.
    SampleSpool();

    // A scratch folder beside the spool root, for the program's current
    // directory.
    const std::filesystem::path& scratch() const { return m_scratch.path(); }

private:
    tgtest::SpoolRoot m_spool;
    tgtest::TemporaryDirectory m_scratch;
};
