// SPDX-License-Identifier: Apache-2.0
// tglink-bench-network: DllGetPrinterParam, the three set functions and
// DllResetPrinter against the printer simulator on 127.0.0.1, each
// alternating with the same exchange written directly on sockets. Prints the median time per call of both,
// their ratio, and the heap allocations per library call.
//
//   tglink-bench-network [ROUNDS]     (default 1000 rounds per call)
#include "allocation_counter.h"
#include "baseline_exchange.h"
#include "bench_timing.h"
#include "commands.h"
#include "sim_process.h"
#include "tglink.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

namespace {

using tgbench::Clock;
using tgbench::median;

constexpr std::uint8_t kLoopback[4] = {127, 0, 0, 1};

// The duration is converted to fractional microseconds; for example, 1500 ns gives 1.5.
double microseconds(Clock::duration d) {
    return std::chrono::duration<double, std::micro>(d).count();
}

// Pairs a library call with its exchange written on sockets; both return true on success.
struct Comparison {
    const char* name;
    std::function<bool()> libraryCall;
    std::function<bool()> baselineCall;
};

// The sample is pushed whether or not the call succeeded, so a failed call still leaves its time
// in the vector.
bool timeInto(const std::function<bool()>& call, std::vector<double>& times) {
    const Clock::time_point start = Clock::now();
    const bool ok = call();
    times.push_back(microseconds(Clock::now() - start));
    return ok;
}

// Returns 0 when every call succeeded and 1 at the first failure, after printing which call
// failed.
int run(const Comparison& comparison, int rounds) {
    // The first call loads the echo module; that is counted separately.
    bench::startCountingAllocations();
    const bool firstOk = comparison.libraryCall();
    const std::uint64_t firstAllocations = bench::stopCountingAllocations();
    // The baseline's warm-up call is neither timed nor counted. Its only effect on the figures is
    // that the socket path has run once before the rounds.
    if (!firstOk || !comparison.baselineCall()) {
        std::fprintf(stderr, "%s: warm-up call failed\n", comparison.name);
        return 1;
    }

    std::vector<double> library, baseline;
    library.reserve(static_cast<std::size_t>(rounds));  // no allocation of ours inside the counted calls
    baseline.reserve(static_cast<std::size_t>(rounds));
    std::uint64_t allocations = 0;
    for (int round = 0; round < rounds; ++round) {
        // Counting brackets the library call and its push_back only. The reserve above keeps that
        // push_back from allocating, and the baseline exchange stays outside the count.
        bench::startCountingAllocations();
        const bool libraryOk = timeInto(comparison.libraryCall, library);
        allocations += bench::stopCountingAllocations();
        // In each round the library call is followed by the baseline call, so slow stretches of
        // the machine fall on both medians rather than on one.
        if (!libraryOk || !timeInto(comparison.baselineCall, baseline)) {
            std::fprintf(stderr, "%s: call failed in round %d\n", comparison.name, round);
            return 1;
        }
    }
    const double libraryMedian = median(library);
    const double baselineMedian = median(baseline);
    // A ratio above 1 is the library's overhead over the direct exchange; for example, 105 us
    // against 100 us prints 1.05.
    std::printf("%-20s library %8.1f us   direct sockets %8.1f us   ratio %.2f (target <= 1.05)\n",
                comparison.name, libraryMedian, baselineMedian, libraryMedian / baselineMedian);
    if (bench::allocationCountingAvailable()) {
        // The per-call figure divides the total by the rounds; for example, 3000 allocations over
        // 1000 rounds prints 3.00.
        std::printf("%-20s heap allocations: first call %llu, then %.2f per call\n", "",
                    static_cast<unsigned long long>(firstAllocations),
                    static_cast<double>(allocations) / rounds);
    } else {
        std::printf("%-20s heap allocations: not counted in this build\n", "");
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    // The first argument goes through atoi and is raised to at least 1, so an argument that is not
    // a number gives one round.
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 1000;
    // The simulator lives for the whole of main, and both sides of every comparison use its port.
    const tgtest::SimProcess sim({}, tgtest::SimLog::Discarded);

    PrinterTarget target{};
    target.connectionKind = TG_CONNECTION_NETWORK;
    std::copy(std::begin(kLoopback), std::end(kLoopback), target.ipAddress);
    target.port = sim.port();
    std::array<std::int32_t, TG_PARAM_COUNT> param{};
    std::array<std::int32_t, TG_ADJUST_COUNT> adjust{};
    std::array<std::int32_t, TG_ADDRESS_COUNT> address{};
    std::int32_t systemError = 0;
    // The sets send back what the printer holds, so every round leaves it
    // as it was.
    if (DllGetPrinterParam(&target, param.data(), adjust.data(), address.data(), &systemError) != 0) {
        std::fprintf(stderr, "the simulator does not answer\n");
        return 1;
    }

    // The baseline's commands are encoded once, from the values just read, so both sides send the
    // same records in every round.
    const auto readCommand = tglink::parameterRequestCommand();
    const auto setCommand = tglink::encodeParameterCommand(param);
    const auto adjustCommand = tglink::encodeAdjustmentCommand(adjust);
    const auto addressCommands = tglink::encodeAddressCommands(address);
    const auto reset = tglink::resetCommand();
    // receiveAnswer stops when the answer is complete or when this buffer is full.
    std::array<std::uint8_t, 228> answer{};

    std::printf("network calls against the simulator on 127.0.0.1:%u, %d rounds each\n", target.port, rounds);
    // The lambdas capture by reference: each library get refills param, adjust and address, and
    // the sets send them unchanged.
    const Comparison comparisons[] = {
        {"DllGetPrinterParam",
         [&] {
             return DllGetPrinterParam(&target, param.data(), adjust.data(), address.data(), &systemError) ==
                    0;
         },
         [&] {
             return bench::baselineExchange(kLoopback, sim.port(), readCommand, answer);
         }},
        {"DllSetPrinterParam", [&] { return DllSetPrinterParam(&target, param.data(), &systemError) == 0; },
         [&] {
             return bench::baselineExchange(kLoopback, sim.port(), setCommand, {});
         }},
        {"DllSetPrinterAdjust",
         [&] { return DllSetPrinterAdjust(&target, adjust.data(), &systemError) == 0; },
         [&] {
             return bench::baselineExchange(kLoopback, sim.port(), adjustCommand, {});
         }},
        {"DllSetPrinterAdd", [&] { return DllSetPrinterAdd(&target, address.data(), &systemError) == 0; },
         [&] {
             // Only the first addressCommands.length bytes of the buffer are sent, all in one
             // stream.
             return bench::baselineExchange(
                 kLoopback, sim.port(),
                 std::span<const std::uint8_t>(addressCommands.bytes.data(), addressCommands.length), {});
         }},
        {"DllResetPrinter", [&] { return DllResetPrinter(&target, &systemError) == 0; },
         [&] {
             return bench::baselineExchange(kLoopback, sim.port(), reset, {});
         }},
    };
    int status = 0;
    // The results are ORed together, so any failed comparison makes the exit status 1 while the
    // remaining comparisons still run.
    for (const Comparison& comparison : comparisons)
        status |= run(comparison, rounds);
    return status;
}
