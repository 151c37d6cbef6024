// SPDX-License-Identifier: Apache-2.0
#include "spooler_call_times.h"

#include "bench_timing.h"
#include "spool/reply_layout.h"
#include "spool/spooler.h"

#include <array>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <thread>
#include <vector>

namespace tgbench {
namespace {

// The T410's parameter request, as the link library sends it.
constexpr std::array<std::uint8_t, 11> kParameterRequest{0x1B, 'K', 'V', 'T',  ';', 'Z',
                                                         '2',  ';', '0', 0x0A, 0x00};
// Byte length of the parameter answer. reply::bufferSize turns it into the size of the buffer that
// GetPrinterData fills.
constexpr std::size_t kParameterAnswerLength = 228;
// Used both for the bare sleep and for the pause after EndDocPrinter. It is subtracted from those
// two medians when they are printed.
constexpr std::chrono::milliseconds kPause{100};

// Indexes both times and kCallNames. kCalls counts the entries, so a new call goes before it, with
// its name added at the same position.
enum Call {
    BareSleep,
    Open,
    Get,
    Start,
    Write,
    End,
    Pause,
    Fetch,
    Close,
    kCalls
};
// The first name opens a parenthesis that the printing loop closes after the bare sleep's figure.
constexpr std::array<const char*, kCalls> kCallNames{"(bare sleep",     "OpenPrinter",    "GetPrinter",
                                                     "StartDocPrinter", "WritePrinter",   "EndDocPrinter",
                                                     "the pause",       "GetPrinterData", "ClosePrinter"};

}  // namespace

bool printSpoolerCallTimes(const char* label, const std::string& printerName, int rounds) {
    const std::string valueName =
        std::string(spool::reply::kValueNamePrefix) + printerName + spool::reply::kValueNameEnd;
    // One list of microsecond samples per call, each list gaining one entry per round.
    std::array<std::vector<double>, kCalls> times;
    bool ok = true;
    for (int round = 0; round < rounds; ++round) {
        auto lap = Clock::now();
        // Stores the time since the previous lap under call, then restarts the lap so each sample
        // covers only the step just before it. A failed call makes the function return false, but
        // the round still goes on.
        const auto took = [&](Call call, bool succeeded) {
            const auto now = Clock::now();
            times[call].push_back(std::chrono::duration<double, std::micro>(now - lap).count());
            lap = now;
            ok = ok && succeeded;
        };
        std::this_thread::sleep_for(kPause);
        took(BareSleep, true);
        // The later calls run even when OpenPrinter fails and printer is still null, so each round
        // records a sample for every call.
        spool::PrinterHandle printer = nullptr;
        took(Open,
             spool::OpenPrinter(printerName, &printer, spool::PrinterDefaults{spool::PRINTER_ALL_ACCESS}));
        spool::PrinterInfo2 info;
        took(Get, spool::GetPrinter(printer, info));
        took(Start, spool::StartDocPrinter(printer, spool::DocInfo1{"Tgq4mon_DllGetParam"}) != 0);
        std::uint32_t written = 0;
        took(Write,
             spool::WritePrinter(printer, kParameterRequest.data(), kParameterRequest.size(), &written));
        took(End, spool::EndDocPrinter(printer));
        std::this_thread::sleep_for(kPause);
        took(Pause, true);
        std::vector<std::uint8_t> buffer(spool::reply::bufferSize(kParameterAnswerLength), 0);
        std::uint32_t needed = 0;
        took(Fetch, spool::GetPrinterData(printer, valueName, nullptr, buffer.data(),
                                          static_cast<std::uint32_t>(buffer.size()), &needed) == 0);
        took(Close, spool::ClosePrinter(printer));
    }
    std::printf("%s: where the time goes, median of %d per call (us):", label, rounds);
    for (int call = 0; call < kCalls; ++call) {
        const double median = tgbench::median(times[call]);
        // For the two sleeps only the excess over the pause is printed. The pause is 100 ms, which
        // is 100000 us, so a median of 100350 us prints as +350.
        if (call == BareSleep)
            std::printf(" %s +%.0f)", kCallNames[call], median - 1000.0 * kPause.count());
        else if (call == Pause)
            std::printf(" %s +%.0f", kCallNames[call], median - 1000.0 * kPause.count());
        else
            std::printf(" %s %.0f", kCallNames[call], median);
    }
    std::printf("\n");
    return ok;
}

}  // namespace tgbench
