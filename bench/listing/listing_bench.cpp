// SPDX-License-Identifier: Apache-2.0
// tgpanel-bench-listing: the printer selection's listing (the rows the
// dialog shows) with 10, 100 and 1000 family printers installed, the sizes
// measured in interleaved rounds, each size in a spooler of its own. First
// the file-backed spooler (one spool root per size); with --cups also CUPS
// (one private cupsd per size, where cupsd can run here; installing 1110
// queues with lpadmin takes minutes, so it is asked for). Prints the median time of each
// size and the ratios 1000 : 100 and 100 : 10, which stay near 10 when the
// listing grows linearly with the printers.
//
//   tgpanel-bench-listing [ROUNDS] [--cups]     (default 9 rounds)
#include "PrinterListing.h"
#include "bench_timing.h"
#include "private_cupsd.h"
#include "spool/admin.h"
#include "temporary_directory.h"

#include <cups/cups.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using tgbench::Clock;
using tgbench::median;

constexpr std::array<int, 3> kSizes{10, 100, 1000};
constexpr const char* kDriver = "KVT Tagstamper T4103";
constexpr double kLinearGoal = 15.0;

std::string printerName(int index) {
    char name[32];
    std::snprintf(name, sizeof name, "T410 %04d", index);
    return name;
}

// One installation of `printers` family printers that the listing can be
// pointed at.
struct Installation {
    int printers = 0;
    std::function<void()> select;
};

struct Backend {
    const char* name;
    std::vector<Installation> sizes;
};

// Lists the rows of the installation; false when not every printer is listed.
bool timeListing(const Installation& installation, std::vector<double>& times) {
    installation.select();
    std::vector<PrinterRow> rows;
    times.push_back(tgbench::millisecondsOf([&] { rows = PrinterListing::List(); }));
    return static_cast<int>(rows.size()) == installation.printers;
}

int measure(const Backend& backend, int rounds) {
    std::vector<std::vector<double>> times(backend.sizes.size());
    for (int round = 0; round < rounds; ++round) {
        for (std::size_t size = 0; size < backend.sizes.size(); ++size) {
            if (!timeListing(backend.sizes[size], times[size])) {
                std::fprintf(stderr, "%s: the listing of %d printers missed some\n", backend.name,
                             backend.sizes[size].printers);
                return 1;
            }
        }
    }
    std::vector<double> medians;
    for (std::size_t size = 0; size < backend.sizes.size(); ++size) {
        medians.push_back(median(times[size]));
        std::printf("%-12s listing %4d printers: %9.2f ms (%.3f ms per printer)\n", backend.name,
                    backend.sizes[size].printers, medians.back(),
                    medians.back() / backend.sizes[size].printers);
    }
    for (std::size_t size = 1; size < medians.size(); ++size) {
        std::printf("%-12s ratio %d : %d printers: %.2f (linear: 10, target <= %.0f)\n", backend.name,
                    backend.sizes[size].printers, backend.sizes[size - 1].printers,
                    medians[size] / medians[size - 1], kLinearGoal);
    }
    return 0;
}

// The file-backed spooler: one spool root per size under `folder`, each
// with one USB port and its printers.
bool installFileBacked(const std::filesystem::path& folder, Backend& backend) {
    for (const int count : kSizes) {
        const std::string root = (folder / ("root-" + std::to_string(count))).string();
        ::setenv("TGSPOOL_ROOT", root.c_str(), 1);
        if (!spool::AddPort(
                {"USB001", "USB の仮想プリンタ ポート", "unix:" + (folder / "device.sock").string()})) {
            return false;
        }
        for (int index = 0; index < count; ++index) {
            if (!spool::AddPrinter({printerName(index), "", kDriver, "USB001", 0x840, 0, 305})) {
                return false;
            }
        }
        backend.sizes.push_back({count, [root] {
                                     ::setenv("TGSPOOL_ROOT", root.c_str(), 1);
                                 }});
    }
    return true;
}

// CUPS: one private cupsd per size, each with its queues of the T410 PPD.
bool installCups(std::vector<std::unique_ptr<tgtest::PrivateCupsd>>& servers, Backend& backend) {
    for (const int count : kSizes) {
        auto server = std::make_unique<tgtest::PrivateCupsd>();
        if (!server->available()) {
            std::printf("CUPS: not measured, %s\n", server->reason().c_str());
            return false;
        }
        for (int index = 0; index < count; ++index) {
            char queue[32];
            std::snprintf(queue, sizeof queue, "T410_%04d", index);
            const std::string error = server->addQueue(
                queue, printerName(index), "tg410:" + (server->folder() / "device.sock").string());
            if (!error.empty()) {
                std::printf("CUPS: not measured, %s\n", error.c_str());
                return false;
            }
        }
        const std::string socket = server->socketPath();
        backend.sizes.push_back({count, [socket] {
                                     ::setenv("CUPS_SERVER", socket.c_str(), 1);
                                     cupsSetServer(nullptr);
                                 }});
        servers.push_back(std::move(server));
    }
    ::unsetenv("TGSPOOL_ROOT");
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    int rounds = 9;
    bool withCups = false;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--cups") == 0) {
            withCups = true;
        } else {
            rounds = std::max(1, std::atoi(argv[i]));
        }
    }
    ::unsetenv("TGSPOOL_TRACE");
    std::printf("printer selection listing, median of %d interleaved rounds\n", rounds);

    int status = 0;
    {
        const tgtest::TemporaryDirectory folder;
        Backend fileBacked{"file-backed", {}};
        if (!installFileBacked(folder.path(), fileBacked)) {
            std::fprintf(stderr, "cannot install the printers in the file-backed spooler\n");
            return 1;
        }
        status |= measure(fileBacked, rounds);
    }
    if (withCups) {
        std::vector<std::unique_ptr<tgtest::PrivateCupsd>> servers;
        Backend cups{"CUPS", {}};
        if (installCups(servers, cups)) {
            status |= measure(cups, rounds);
        }
    }
    return status;
}
