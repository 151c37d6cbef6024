// SPDX-License-Identifier: Apache-2.0
// Several processes reading one file-backed spooler printer at once: each
// alternates status and settings reads through the real link library and
// the simulator's device endpoint, and checks each answer against the
// printer's own. Prints the wrong answers, the failures by code and the
// descriptors left open. Arguments: [processes [reads per process]],
// 8 and 500 unless given.
#include "file_backed_printer.h"
#include "spool_read_load.h"

#include <cstdio>
#include <cstdlib>
#include <string>

int main(int argc, char** argv) {
    if (argc > 1 && (std::string(argv[1]) == "--help" || std::string(argv[1]) == "-h")) {
        std::printf("usage: %s [PROCESSES [READS]]\n", argv[0]);
        return 0;
    }
    const int processes = argc > 1 ? std::atoi(argv[1]) : 8;
    const int reads = argc > 2 ? std::atoi(argv[2]) : 500;
    if (processes < 1 || reads < 1) {
        std::fprintf(stderr, "processes and reads must be positive\n");
        return 64;
    }
    ::unsetenv("TGSPOOL_TRACE");

    const tgbench::FileBackedPrinter printer;
    const std::string& name = printer.name();
    tgtest::PrinterAnswers answers;
    if (!tgtest::readPrinterAnswers(name, answers)) {
        std::fprintf(stderr, "the printer does not answer\n");
        return 1;
    }

    const tgtest::ReadLoadResult result = tgtest::runSpoolReadLoad({{name, answers}}, processes, reads);
    const int failures = result.failedReads();
    std::printf("%d processes x %d mixed reads on one printer: %d reads\n", processes, reads, result.reads);
    std::printf("wrong answers: %d\n", result.wrongAnswers);
    std::printf("failures: %d", failures);
    for (const auto& [code, count] : result.failures)
        std::printf(" (%d: %d)", code, count);
    std::printf(", with a code no read returns: %d\n", result.unexpectedFailures);
    std::printf("descriptors left open: %d, processes lost: %d\n", result.descriptorsLeftOpen,
                result.processesLost);
    return result.wrongAnswers == 0 && result.unexpectedFailures == 0 && result.processesLost == 0 ? 0 : 1;
}
