// A spooler read against its floor: DllGetPrinterParam through the spooler
// stand-in and the simulator's device endpoint, side by side with a bare
// 100 ms sleep (the pause every spooler read makes), in one run. Prints the
// medians, their difference and their ratio.
#include "sim_process.h"
#include "spool/admin.h"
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

using Clock = std::chrono::steady_clock;
constexpr int kRounds = 30;

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

template <typename Work>
double millisecondsOf(Work work) {
    const auto start = Clock::now();
    work();
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

}  // namespace

int main() {
    std::string pattern = (std::filesystem::temp_directory_path() / "tgspool-bench-XXXXXX").string();
    if (!::mkdtemp(pattern.data()))
        return 1;
    const std::filesystem::path folder = pattern;
    ::setenv("TGSPOOL_ROOT", (folder / "root").c_str(), 1);
    ::unsetenv("TGSPOOL_TRACE");

    int status = 0;
    {
        tgtest::SimProcess sim({"--device", "unix:" + (folder / "device.sock").string()});
        const std::string name = "T410";
        if (!spool::AddPort({"USB001", "USB の仮想プリンタ ポート", "unix:" + sim.devicePath()}) ||
            !spool::AddPrinter({name, "", "KVT Tagstamper T4103", "USB001", 0x840, 0, 305})) {
            std::fprintf(stderr, "cannot install the printer\n");
            return 1;
        }
        PrinterTarget target{};
        target.connectionKind = TG_CONNECTION_SPOOLER;
        target.printerNameLength = static_cast<std::uint32_t>(name.size());
        target.printerName = name.c_str();

        std::vector<double> reads;
        std::vector<double> sleeps;
        for (int round = 0; round < kRounds; ++round) {
            std::int32_t param[TG_PARAM_COUNT];
            std::int32_t adjust[TG_ADJUST_COUNT];
            std::int32_t address[TG_ADDRESS_COUNT];
            std::int32_t systemError = 0;
            reads.push_back(millisecondsOf(
                [&] { status |= DllGetPrinterParam(&target, param, adjust, address, &systemError); }));
            sleeps.push_back(
                millisecondsOf([] { std::this_thread::sleep_for(std::chrono::milliseconds(100)); }));
        }
        const double read = median(reads);
        const double floor = median(sleeps);
        std::printf("spooler read (DllGetPrinterParam), median of %d: %8.2f ms\n", kRounds, read);
        std::printf("bare 100 ms sleep, median of %d:              %8.2f ms\n", kRounds, floor);
        std::printf("difference: %.2f ms, ratio: %.3f (target: difference within 5 ms)\n", read - floor,
                    read / floor);
        if (status != 0)
            std::fprintf(stderr, "a read failed\n");
    }
    std::filesystem::remove_all(folder);
    return status == 0 ? 0 : 1;
}
