// SPDX-License-Identifier: Apache-2.0
#include "spool_read_load.h"

#include "open_descriptor_count.h"

#include <cups/cups.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <vector>

namespace tgtest {
namespace {

// Every code a reading call may return.
constexpr std::array<std::int32_t, 7> kCodes{TG_ERR_TARGET,      TG_ERR_STATUS_ANSWER, TG_ERR_PARAM_ANSWER,
                                             TG_ERR_SPOOLER,     TG_ERR_NO_BIDI,       TG_ERR_NETWORK,
                                             TG_ERR_NULL_POINTER};
// A spooler read takes a little over 100 ms alone; this bounds a crowded one.
constexpr std::chrono::seconds kWaitPerRead{3};

// What one process reports through its pipe.
struct ProcessReport {
    // Status and full reads together.
    int reads = 0;
    // Calls that returned TG_OK but differed from the expected answers.
    int wrongAnswers = 0;
    // Counts per code, indexed like kCodes.
    std::array<int, kCodes.size()> failures{};
    // Failure codes not listed in kCodes.
    int otherFailures = 0;
    // Open descriptors after the reads minus before; positive means some stayed open.
    int descriptorsLeftOpen = 0;
};

PrinterTarget spoolerTarget(const std::string& name) {
    // The returned target points into `name`, which must outlive it.
    PrinterTarget target{};
    target.connectionKind = TG_CONNECTION_SPOOLER;
    target.printerNameLength = static_cast<std::uint32_t>(name.size());
    target.printerName = name.c_str();
    return target;
}

std::int32_t readAll(const PrinterTarget& target, PrinterAnswers& answers) {
    // Fills the param, adjust and address buffers; the system error code is discarded.
    std::int32_t systemError = 0;
    return DllGetPrinterParam(&target, answers.param.data(), answers.adjust.data(), answers.address.data(),
                              &systemError);
}

void countFailure(ProcessReport& report, std::int32_t code) {
    // Linear search: TG_ERR_NETWORK, the sixth entry, increments failures[5].
    const auto found = std::find(kCodes.begin(), kCodes.end(), code);
    if (found == kCodes.end())
        ++report.otherFailures;
    else
        ++report.failures[static_cast<std::size_t>(found - kCodes.begin())];
}

ProcessReport readRepeatedly(const std::string& printerName, const PrinterAnswers& expected, int reads) {
    const PrinterTarget target = spoolerTarget(printerName);
    ProcessReport report;
    const int descriptorsBefore = openDescriptorCount();
    for (int read = 0; read < reads; ++read) {
        ++report.reads;
        PrinterAnswers got;
        std::int32_t result = 0;
        bool same = false;
        // Even reads query status, odd ones the full parameters: reads = 5 gives three status and
        // two full reads.
        if (read % 2 == 0) {
            std::int32_t systemError = 0;
            result = DllGetPrinterStatus(&target, &got.status, &systemError);
            same = got.status == expected.status;
        } else {
            result = readAll(target, got);
            same = got.param == expected.param && got.adjust == expected.adjust &&
                   got.address == expected.address;
        }
        // A failing call is counted by its code and never also as a wrong answer.
        if (result != TG_OK)
            countFailure(report, result);
        else if (!same)
            ++report.wrongAnswers;
    }
    // The difference spans only the loop, so descriptors opened before it are excluded.
    report.descriptorsLeftOpen = openDescriptorCount() - descriptorsBefore;
    return report;
}

// Short writes resume where they stopped; an error or a zero write abandons the rest, which the
// parent then sees as a partial report.
void writeWhole(int fd, const void* data, std::size_t size) {
    const char* bytes = static_cast<const char*>(data);
    while (size > 0) {
        const ssize_t count = ::write(fd, bytes, size);
        if (count <= 0)
            return;
        bytes += count;
        size -= static_cast<std::size_t>(count);
    }
}

// Reads one report, waiting until `deadline`; false when none came whole.
bool readReport(int fd, std::chrono::steady_clock::time_point deadline, ProcessReport& report) {
    // The struct travels as raw bytes between forks of one program, so both ends share its layout.
    char* bytes = reinterpret_cast<char*>(&report);
    std::size_t got = 0;
    while (got < sizeof report) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        pollfd entry{fd, POLLIN, 0};
        // One deadline shared by all children bounds the whole collection; anything but one ready
        // descriptor (timeout, error or interrupt) counts as no report.
        if (left.count() <= 0 || ::poll(&entry, 1, static_cast<int>(left.count())) != 1)
            return false;
        const ssize_t count = ::read(fd, bytes + got, sizeof report - got);
        // EOF before the whole struct arrived, e.g. when the child died, yields false.
        if (count <= 0)
            return false;
        got += static_cast<std::size_t>(count);
    }
    return true;
}

}  // namespace

bool readPrinterAnswers(const std::string& printerName, PrinterAnswers& answers) {
    const PrinterTarget target = spoolerTarget(printerName);
    std::int32_t systemError = 0;
    // The full read runs only when the status read returned TG_OK.
    return DllGetPrinterStatus(&target, &answers.status, &systemError) == TG_OK &&
           readAll(target, answers) == TG_OK;
}

int ReadLoadResult::failedReads() const {
    // Wrong answers are not failures; only unlisted codes and each listed code's count add up
    // here.
    int count = unexpectedFailures;
    for (const auto& [code, calls] : failures)
        count += calls;
    return count;
}

ReadLoadResult runSpoolReadLoad(const std::vector<LoadPrinter>& printers, int processes,
                                int readsPerProcess) {
    struct Child {
        pid_t pid;
        int pipe;
    };
    std::vector<Child> children;
    ReadLoadResult result;
    for (int index = 0; index < processes; ++index) {
        int ends[2];
        // A process that cannot be set up counts as lost instead of aborting the load.
        if (::pipe(ends) != 0) {
            ++result.processesLost;
            continue;
        }
        const pid_t pid = ::fork();
        if (pid == 0) {
            ::close(ends[0]);
            // Through CUPS: a connection to the server of its own, not the parent's.
            cupsSetServer(nullptr);
            // Printers are spread round-robin: with 3 printers, processes 0, 3 and 6 read the
            // first.
            const LoadPrinter& printer = printers[static_cast<std::size_t>(index) % printers.size()];
            const ProcessReport report = readRepeatedly(printer.name, printer.answers, readsPerProcess);
            // The report alone carries the results; _exit skips the exit handlers and stdio
            // buffers inherited through fork.
            writeWhole(ends[1], &report, sizeof report);
            ::_exit(0);
        }
        ::close(ends[1]);
        if (pid < 0) {
            ::close(ends[0]);
            ++result.processesLost;
            continue;
        }
        children.push_back(Child{pid, ends[0]});
    }

    // The deadline scales with reads and starts after the forks: 50 reads per process allow 150 s
    // for all children together.
    const auto deadline = std::chrono::steady_clock::now() + kWaitPerRead * readsPerProcess;
    for (const Child& child : children) {
        ProcessReport report;
        // A missing or partial report marks the child lost, and the kill keeps the waitpid below
        // from blocking.
        if (readReport(child.pipe, deadline, report)) {
            result.reads += report.reads;
            result.wrongAnswers += report.wrongAnswers;
            for (std::size_t code = 0; code < kCodes.size(); ++code) {
                // Only non-zero counts create map entries, so codes never returned stay absent
                // from result.failures.
                if (report.failures[code])
                    result.failures[kCodes[code]] += report.failures[code];
            }
            result.unexpectedFailures += report.otherFailures;
            result.descriptorsLeftOpen += report.descriptorsLeftOpen;
        } else {
            ++result.processesLost;
            ::kill(child.pid, SIGKILL);
        }
        ::close(child.pipe);
        ::waitpid(child.pid, nullptr, 0);
    }
    return result;
}

}  // namespace tgtest
