// SPDX-License-Identifier: Apache-2.0
// A spooler read against its floor: DllGetPrinterParam through the spooler
// stand-in and the simulator's device endpoint, side by side with a bare
// 100 ms sleep (the pause every spooler read makes), in one run; first on
// the file-backed spooler, then through a private cupsd and the tg410
// backend (where cupsd can run). Prints the medians, their difference and
// their ratio, and for the file-backed spooler the time of each spooler
// call of a read. Then, through CUPS, 8 programs on two printers make 500
// reads each at once, and the reads lost or mixed up are counted.
#include "bench_timing.h"
#include "file_backed_printer.h"
#include "private_cupsd.h"
#include "sim_process.h"
#include "spool_read_load.h"
#include "spooler_call_times.h"
#include "tglink.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

namespace {

using tgbench::Clock;
using tgbench::median;
using tgbench::millisecondsOf;
constexpr int kRounds = 30;

// Reads the printer `name` kRounds times, each beside a bare 100 ms sleep,
// and prints the medians and their difference against the target. Returns
// false when a read failed.
bool measureReads(const char* path, const std::string& name, double targetMilliseconds) {
    PrinterTarget target{};
    target.connectionKind = TG_CONNECTION_SPOOLER;
    target.printerNameLength = static_cast<std::uint32_t>(name.size());
    target.printerName = name.c_str();
    int status = 0;
    std::vector<double> reads;
    std::vector<double> sleeps;
    for (int round = 0; round < kRounds; ++round) {
        std::int32_t param[TG_PARAM_COUNT];
        std::int32_t adjust[TG_ADJUST_COUNT];
        std::int32_t address[TG_ADDRESS_COUNT];
        std::int32_t systemError = 0;
        reads.push_back(millisecondsOf(
            [&] { status |= DllGetPrinterParam(&target, param, adjust, address, &systemError); }));
        sleeps.push_back(millisecondsOf([] { std::this_thread::sleep_for(std::chrono::milliseconds(100)); }));
    }
    const double read = median(reads);
    const double floor = median(sleeps);
    std::printf("%s: spooler read (DllGetPrinterParam), median of %d: %8.2f ms\n", path, kRounds, read);
    std::printf("%s: bare 100 ms sleep, median of %d:              %8.2f ms\n", path, kRounds, floor);
    std::printf("%s: difference: %.2f ms, ratio: %.3f (target: difference within %.0f ms)\n", path,
                read - floor, read / floor, targetMilliseconds);
    if (status != 0)
        std::fprintf(stderr, "%s: a read failed\n", path);
    return status == 0;
}

}  // namespace

int main() {
    ::unsetenv("TGSPOOL_TRACE");

    bool ok = true;
    {
        const tgbench::FileBackedPrinter printer;
        ok = measureReads("file-backed", printer.name(), 1);
        ok = tgbench::printSpoolerCallTimes("file-backed", printer.name(), kRounds) && ok;
    }

    tgtest::PrivateCupsd cupsd;
    if (!cupsd.available()) {
        std::printf("CUPS: skipped, %s\n", cupsd.reason().c_str());
        return ok ? 0 : 1;
    }
    tgtest::SimProcess sim({"--device", "unix:" + (cupsd.folder() / "device.sock").string()});
    const std::string name = "KVT Tagstamper T4103";
    if (const std::string error = cupsd.addQueue("T4103", name, "tg410:" + sim.devicePath());
        !error.empty()) {
        std::fprintf(stderr, "cannot install the queue: %s\n", error.c_str());
        return 1;
    }
    ok = measureReads("CUPS", name, 5) && ok;

    tgtest::SimProcess other({"--device", "unix:" + (cupsd.folder() / "other.sock").string()});
    if (const std::string error = cupsd.addQueue("T4103_other", "T410 other", "tg410:" + other.devicePath());
        !error.empty() || sim.control("status 21") != "ok" || other.control("status 42") != "ok") {
        std::fprintf(stderr, "cannot set up the second printer: %s\n", error.c_str());
        return 1;
    }
    std::vector<tgtest::LoadPrinter> printers{{name, {}}, {"T410 other", {}}};
    for (auto& printer : printers) {
        if (!tgtest::readPrinterAnswers(printer.name, printer.answers)) {
            std::fprintf(stderr, "%s does not answer\n", printer.name.c_str());
            return 1;
        }
    }
    constexpr int kProcesses = 8;
    constexpr int kReadsEach = 500;
    const auto start = Clock::now();
    const tgtest::ReadLoadResult load = tgtest::runSpoolReadLoad(printers, kProcesses, kReadsEach);
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    std::printf(
        "CUPS load: %d programs x %d reads on 2 printers in %.1f s: %d reads, %d lost, %d mixed, %d "
        "programs failed (target: 0 lost, 0 mixed)\n",
        kProcesses, kReadsEach, seconds, load.reads, load.failedReads(), load.wrongAnswers,
        load.processesLost);
    ok = ok && load.failedReads() == 0 && load.wrongAnswers == 0 && load.processesLost == 0;
    return ok ? 0 : 1;
}
