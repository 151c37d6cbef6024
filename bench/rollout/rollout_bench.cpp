// SPDX-License-Identifier: Apache-2.0
// tgctl-bench-rollout: tgctl rollout to many simulated printers on the
// loopback with 1, 2, 4, 8, 16 and 32 worker processes, against the same
// library calls made by one small C program per printer, one after the
// other. Each round alternates between two settings files, so that every
// printer is written, read back and reset in every round. Prints printers
// per second for each and the ratio to the baseline.
//
//   tgctl-bench-rollout [PRINTERS]      (default 200)
#include "SettingsFile.h"
#include "SettingsImage.h"
#include "program_run.h"
#include "sim_process.h"
#include "temporary_directory.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
constexpr std::chrono::minutes kRunWait{30};

// A settings file whose printers mirror and print with that density.
void writeSettings(const std::filesystem::path& file, int mirror, int density) {
    SettingsImage image;
    image.WriteHeaderAndTags();
    image.SetParam(TG_mirrorPrint, mirror);
    image.SetAdjust(TG_thermalDensity, density);
    image.SetAddressValue(TG_port, 12000);
    if (SettingsFile::Write(file, image) != 0) {
        std::fprintf(stderr, "cannot write %s\n", file.c_str());
        std::exit(1);
    }
}

double secondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

}  // namespace

int main(int argc, char** argv) {
    const int printers = argc > 1 ? std::atoi(argv[1]) : 200;
    if (printers < 1 || printers > 1000) {
        std::fprintf(stderr, "usage: tgctl-bench-rollout [PRINTERS 1-1000]\n");
        return 64;
    }
    tgtest::TemporaryDirectory folder;
    std::vector<std::unique_ptr<tgtest::SimProcess>> sims;
    std::ofstream list(folder.path() / "printers.txt");
    for (int i = 0; i < printers; ++i) {
        sims.push_back(
            std::make_unique<tgtest::SimProcess>(std::vector<std::string>{}, tgtest::SimLog::Discarded));
        list << "127.0.0.1:" << sims.back()->port() << '\n';
    }
    list.close();
    const auto fileA = folder.path() / "a.dat";
    const auto fileB = folder.path() / "b.dat";
    writeSettings(fileA, 2, 3);
    writeSettings(fileB, 1, -3);

    // Baseline: one C program per printer, in sequence, writing file A's values.
    const auto one = tgtest::programBesideTest("tgctl-bench-one");
    auto start = Clock::now();
    for (const auto& sim : sims) {
        const auto run = tgtest::runProgram(one, {std::to_string(sim->port()), "2", "3"}, folder.path());
        if (run.exitStatus != 0) {
            std::fprintf(stderr, "the C program failed on port %u\n", sim->port());
            return 1;
        }
    }
    const double baseline = printers / secondsSince(start);
    std::printf("%d printers on the loopback, each written, read back and reset\n", printers);
    std::printf("baseline: one C program per printer in sequence: %.1f printers/s\n", baseline);
    std::printf("%8s %10s %12s %10s\n", "workers", "seconds", "printers/s", "ratio");

    const auto tgctl = tgtest::programBesideTest("tgctl");
    bool useB = true;
    for (const unsigned jobs : {1u, 2u, 4u, 8u, 16u, 32u}) {
        const auto& file = useB ? fileB : fileA;
        useB = !useB;
        start = Clock::now();
        const auto run =
            tgtest::runProgram(tgctl,
                               {"rollout", file.string(), "--targets",
                                (folder.path() / "printers.txt").string(), "--jobs", std::to_string(jobs)},
                               folder.path(), kRunWait);
        const double seconds = secondsSince(start);
        const std::string expected = std::to_string(printers) + " verified";
        if (run.exitStatus != 0 || run.out.find(expected) == std::string::npos) {
            std::fprintf(stderr, "rollout with %u workers failed:\n%s%s", jobs, run.out.c_str(),
                         run.err.c_str());
            return 1;
        }
        const double rate = printers / seconds;
        std::printf("%8u %10.2f %12.1f %10.2f\n", jobs, seconds, rate, rate / baseline);
    }
    return 0;
}
