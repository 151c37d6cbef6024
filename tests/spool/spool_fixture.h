// SPDX-License-Identifier: Apache-2.0
// A temporary spool root per test, the real tgspool program to fill it, and
// the call trace of the spooler stand-in to see which calls a client made.
#pragma once

#include "program_run.h"
#include "spool/admin.h"
#include "temporary_directory.h"
#include "temporary_spool_root.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace spooltest {

using tgtest::ProgramRun;

class SpoolFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Runs build/bin/tgspool with these arguments (bounded wait).
    ProgramRun tgspool(const std::vector<std::string>& arguments) const;
    // Runs tgspool and fails the test unless it succeeds.
    void install(const std::vector<std::string>& arguments) const;
    // A port on the target and a T4103 printer on it, bidirectional unless told.
    void installPrinter(const std::string& printerName, const std::string& portName,
                        const std::string& target, bool bidirectional = true) const;

    // Trace lines of one call ("GetPrinterData", "SetJob", ...), each split at tabs.
    std::vector<std::vector<std::string>> traced(const std::string& call) const;
    std::vector<spool::QueuedJob> queuedJobs() const;
    // Every path below the test's folder, the root included.
    std::vector<std::filesystem::path> filesBelowTestFolder() const;

private:
    tgtest::TemporaryDirectory m_directory;

protected:
    const std::filesystem::path m_folder = m_directory.path();  // the test's own temporary folder
    const std::filesystem::path m_root = m_folder / "root";     // the spool root inside it
    const std::filesystem::path m_trace = m_folder / "trace";   // the call trace inside it

private:
    tgtest::SpoolRoot m_spoolRoot{m_root};
};

}  // namespace spooltest
