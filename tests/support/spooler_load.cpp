// SPDX-License-Identifier: Apache-2.0
#include "spooler_load.h"

#include "tglink.h"

#include <cups/cups.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <cstring>

namespace tgtest {
namespace {

struct ChildCounts {
    int lost = 0;
    int mixed = 0;
};

// Each call alternates by index: even reads ask for the status and odd reads for the parameters.
// For example, reads = 5 gives three status reads (0, 2, 4) and two parameter reads (1, 3).
ChildCounts readRepeatedly(const LoadPrinter& printer, int reads) {
    PrinterTarget target{};
    target.connectionKind = TG_CONNECTION_SPOOLER;
    target.printerNameLength = static_cast<std::uint32_t>(printer.name.size());
    target.printerName = printer.name.c_str();
    ChildCounts counts;
    for (int read = 0; read < reads; ++read) {
        std::int32_t systemError = 0;
        if (read % 2 == 0) {
            std::int32_t status = -1;
            const std::int32_t result = DllGetPrinterStatus(&target, &status, &systemError);
            counts.lost += result != TG_OK;
            // A wrong status counts as mixed only when the call itself returned TG_OK. A failed
            // status call is counted once, as lost, and never also as mixed.
            counts.mixed += result == TG_OK && status != printer.status;
        } else {
            // Only the return code of the parameter read is judged. The three buffers are scratch
            // space, and their contents are never compared.
            std::int32_t param[TG_PARAM_COUNT];
            std::int32_t adjust[TG_ADJUST_COUNT];
            std::int32_t address[TG_ADDRESS_COUNT];
            // A status answer here fails the answer test: it counts as lost.
            counts.lost += DllGetPrinterParam(&target, param, adjust, address, &systemError) != TG_OK;
        }
    }
    return counts;
}

}  // namespace

LoadOutcome runSpoolerLoad(const std::vector<LoadPrinter>& printers, int processes, int reads) {
    struct Child {
        pid_t pid;
        int pipe;
    };
    std::vector<Child> children;
    for (int i = 0; i < processes; ++i) {
        int ends[2];
        // If a pipe cannot be made, no more children are started. The missing processes are then
        // counted as failed when failedProcesses is set below.
        if (::pipe(ends) != 0)
            break;
        const pid_t pid = ::fork();
        // Only the child takes this branch. It keeps just the write end of its pipe, and it ends
        // with _exit, so it never returns into the parent's loop.
        if (pid == 0) {
            ::close(ends[0]);
            // Not the parent's connection to the server: a child of its own.
            cupsSetServer(nullptr);
            // Child i reads printer i modulo the number of printers. With 3 printers and 5
            // processes, children 3 and 4 read printers 0 and 1. An empty printer list would
            // divide by zero here.
            const ChildCounts counts = readRepeatedly(printers[i % printers.size()], reads);
            // ChildCounts goes through the pipe as raw bytes, so it must stay a plain struct of
            // fixed size. A short write makes the exit code 1, but the parent judges only by how
            // many bytes it read.
            const bool written = ::write(ends[1], &counts, sizeof counts) == sizeof counts;
            ::_exit(written ? 0 : 1);
        }
        ::close(ends[1]);
        // The parent closes its copy of the write end first. This makes a child that dies without
        // writing give the parent end-of-file instead of a read that blocks forever.
        children.push_back({pid, ends[0]});
    }
    LoadOutcome outcome;
    // Processes that were never started are counted as failed before any child is waited on.
    outcome.failedProcesses = processes - static_cast<int>(children.size());
    for (const Child& child : children) {
        ChildCounts counts;
        // The read blocks until the child writes its counts or its write end closes. A short or
        // empty read marks the child as failed, whatever its exit status.
        const bool reported = ::read(child.pipe, &counts, sizeof counts) == sizeof counts;
        ::close(child.pipe);
        int status = 0;
        ::waitpid(child.pid, &status, 0);
        if (!reported) {
            ++outcome.failedProcesses;
            continue;
        }
        // A child that reported is credited with all of its reads, so reads equals reads per
        // process times the number of reporting children.
        outcome.reads += reads;
        outcome.lost += counts.lost;
        outcome.mixed += counts.mixed;
    }
    return outcome;
}

}  // namespace tgtest
