// SPDX-License-Identifier: Apache-2.0
// Mixed spooler reads from several processes at once on one or more
// printers, in either backend: process i reads printer i modulo the number
// of printers, alternating DllGetPrinterStatus and DllGetPrinterParam, and
// checks every answer against that printer's own, so that an answer meant
// for another process's job (or another printer) is seen.
#pragma once

#include "tglink.h"

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace tgtest {

// What the printer answers when no other process is reading.
struct PrinterAnswers {
    std::int32_t status = 0;
    std::array<std::int32_t, TG_PARAM_COUNT> param{};
    std::array<std::int32_t, TG_ADJUST_COUNT> adjust{};
    std::array<std::int32_t, TG_ADDRESS_COUNT> address{};
};

// A printer to read and what it answered when read alone.
struct LoadPrinter {
    std::string name;
    PrinterAnswers answers;
};

struct ReadLoadResult {
    int reads = 0;
    // Calls that returned TG_OK with an answer that is not the printer's.
    int wrongAnswers = 0;
    // Failed calls by their return code.
    std::map<std::int32_t, int> failures;
    // Failed calls with a code that no reading call may return.
    int unexpectedFailures = 0;
    // Descriptors the processes had open after their reads beyond before (summed).
    int descriptorsLeftOpen = 0;
    // Processes that did not report (crashed or did not end in time).
    int processesLost = 0;

    // Failed calls, whatever their code.
    int failedReads() const;
};

// Reads the printer once, alone; false when a read fails.
bool readPrinterAnswers(const std::string& printerName, PrinterAnswers& answers);

// Runs `processes` processes with `readsPerProcess` reads each, all at once.
ReadLoadResult runSpoolReadLoad(const std::vector<LoadPrinter>& printers, int processes, int readsPerProcess);

}  // namespace tgtest
