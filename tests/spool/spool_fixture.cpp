// SPDX-License-Identifier: Apache-2.0
#include "spool_fixture.h"

#include <unistd.h>

#include <cstdlib>
#include <sstream>

namespace spooltest {

// Points TGSPOOL_TRACE at this test's own trace file, overwriting any earlier value, so the trace
// that traced() reads lies in the test's temporary folder.
void SpoolFixture::SetUp() {
    ::setenv("TGSPOOL_TRACE", m_trace.c_str(), 1);
}

// Removed again so that nothing running after this test still names a file in its folder.
void SpoolFixture::TearDown() {
    ::unsetenv("TGSPOOL_TRACE");
}

ProgramRun SpoolFixture::tgspool(const std::vector<std::string>& arguments) const {
    return tgtest::runProgram(tgtest::programBesideTest("tgspool"), arguments, m_folder);
}

// ASSERT_EQ returns only from install, not from the calling test, so the test is marked failed but
// its next line still runs.
void SpoolFixture::install(const std::vector<std::string>& arguments) const {
    const ProgramRun run = tgspool(arguments);
    ASSERT_EQ(run.exitStatus, 0) << run.err;
}

void SpoolFixture::installPrinter(const std::string& printerName, const std::string& portName,
                                  const std::string& target, bool bidirectional) const {
    std::vector<spool::PortDefinition> ports;
    // The port is added only when no listed port has this name, so several printers can share one
    // port; an empty list leads to add-port.
    spool::ListPorts(ports);
    bool portInstalled = false;
    for (const auto& port : ports)
        portInstalled = portInstalled || port.name == portName;
    if (!portInstalled) {
        install({"add-port", portName, "--description", "USB の仮想プリンタ ポート", "--target", target});
    }
    std::vector<std::string> arguments{"add-printer",          printerName, "--driver",
                                       "KVT Tagstamper T4103", "--port",    portName};
    if (!bidirectional)
        arguments.push_back("--no-bidi");
    install(arguments);
}

std::vector<std::vector<std::string>> SpoolFixture::traced(const std::string& call) const {
    std::vector<std::vector<std::string>> lines;
    // Splits the whole file at newlines and each line at tabs, and keeps the lines whose first
    // field equals call exactly. A line of SetJob, tab, 3, tab, 1 gives the fields SetJob, 3 and
    // 1. getline drops a trailing empty field, and an empty line has no fields and is skipped.
    std::istringstream trace(tgtest::readWholeFile(m_trace));
    for (std::string line; std::getline(trace, line);) {
        std::vector<std::string> fields;
        std::istringstream split(line);
        for (std::string field; std::getline(split, field, '\t');)
            fields.push_back(field);
        if (!fields.empty() && fields[0] == call)
            lines.push_back(fields);
    }
    return lines;
}

std::vector<spool::QueuedJob> SpoolFixture::queuedJobs() const {
    std::vector<spool::QueuedJob> jobs;
    // EXPECT, not ASSERT: a failed listing marks the test failed and the vector is still returned.
    EXPECT_TRUE(spool::ListJobs(jobs));
    return jobs;
}

std::vector<std::filesystem::path> SpoolFixture::filesBelowTestFolder() const {
    std::vector<std::filesystem::path> paths;
    // The iteration order is unspecified, so callers should not rely on it.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(m_folder))
        paths.push_back(entry.path());
    return paths;
}

}  // namespace spooltest
