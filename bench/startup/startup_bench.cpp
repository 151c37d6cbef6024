// SPDX-License-Identifier: Apache-2.0
// The remote panel's start-up against a minimal Qt dialog program: each
// started as a process (offscreen) until its first window is shown, side by
// side in one run. The panel chooses its only printer, a spooler printer on
// the simulator's device endpoint, and reads it before its window appears;
// the spooler's fixed pause (100 ms per read) is taken off its time before
// the ratio is made. A third program, the empty dialog showing one line of
// the panel's Japanese text, splits the difference into what the text stack
// costs any such dialog and what the panel's own work adds. Then the panel
// with 1000 printers installed, until its printer selection dialog is shown
// (with more than one printer start-up waits there for the user), beside the
// panel with its one printer. Last, where Xvfb is installed, the first
// comparisons again on a private X server.
#include "bench_timing.h"
#include "private_display.h"
#include "sim_process.h"
#include "spool/admin.h"

#include <poll.h>
#include <sched.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace {

using tgbench::Clock;
using tgbench::median;
constexpr int kRounds = 25;
// The spooler reads the start-up makes, and the pause each one takes.
constexpr int kStartUpSpoolerReads = 1;
constexpr double kSpoolerPauseMs = 100.0;
constexpr int kShowWaitMs = 20000;
constexpr int kManyPrinters = 1000;
constexpr int kManyPrinterRounds = 9;

// Keeps the benchmark, and so the probes it starts, on the processor it is
// running on. A virtual machine's processors do not all run at the same speed
// at every moment; two programs timed on different ones give a ratio that
// moves with them. The processor's number, or -1 when the programs are left
// to the system.
int keepToOneProcessor() {
    const int processor = ::sched_getcpu();
    if (processor < 0) {
        return -1;
    }
    cpu_set_t set;
    CPU_ZERO(&set);
    CPU_SET(processor, &set);
    return ::sched_setaffinity(0, sizeof set, &set) == 0 ? processor : -1;
}

// Starts program and waits (bounded) for its "shown" line; the time from the
// start to that line in milliseconds, or a negative value on failure.
double timeToShown(const std::string& program, const char* argument = nullptr) {
    int out[2];
    if (::pipe(out) != 0) {
        return -1;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    char* argv[] = {const_cast<char*>(program.c_str()), const_cast<char*>(argument), nullptr};
    const auto start = Clock::now();
    pid_t pid = -1;
    const int spawned = ::posix_spawn(&pid, program.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(out[1]);
    double elapsed = -1;
    if (spawned == 0) {
        std::string text;
        char buffer[64];
        pollfd wait{out[0], POLLIN, 0};
        while (text.find("shown") == std::string::npos && ::poll(&wait, 1, kShowWaitMs) > 0) {
            const ssize_t got = ::read(out[0], buffer, sizeof buffer);
            if (got <= 0) {
                break;
            }
            text.append(buffer, static_cast<std::size_t>(got));
        }
        if (text.find("shown") != std::string::npos) {
            elapsed = tgbench::milliseconds(Clock::now() - start);
        } else {
            ::kill(pid, SIGKILL);
        }
        int status = 0;
        ::waitpid(pid, &status, 0);
    }
    ::close(out[0]);
    return elapsed;
}

// The panel to its main window beside the empty dialog program, in
// interleaved rounds on the platform QT_QPA_PLATFORM names; prints both
// medians and their ratio, the spooler's pauses taken off the panel's time.
// A dialog showing one line of the panel's text runs in the same rounds: what
// the text stack alone costs, and what the panel adds to it.
int compareWithDialog(const std::filesystem::path& bin, int processor) {
    std::vector<double> panel;
    std::vector<double> dialog;
    std::vector<double> text;
    for (int round = 0; round < kRounds; ++round) {
        const double panelMs = timeToShown((bin / "tgpanel_startup_probe").string());
        const double dialogMs = timeToShown((bin / "qt_dialog_startup_probe").string());
        const double textMs = timeToShown((bin / "text_dialog_startup_probe").string());
        if (panelMs < 0 || dialogMs < 0 || textMs < 0) {
            std::fprintf(stderr, "a probe did not show its window\n");
            return 1;
        }
        panel.push_back(panelMs);
        dialog.push_back(dialogMs);
        text.push_back(textMs);
    }
    const double pauses = kStartUpSpoolerReads * kSpoolerPauseMs;
    const double panelMedian = median(panel);
    const double panelWithoutPauses = panelMedian - pauses;
    const double dialogMedian = median(dialog);
    const double textMedian = median(text);
    std::printf("tgpanel to its main window (settings read), median of %d: %8.2f ms\n", kRounds, panelMedian);
    std::printf("minimal Qt dialog program to its dialog, median of %d:  %8.2f ms\n", kRounds, dialogMedian);
    std::printf("spooler pauses taken off: %.0f ms (%d read)\n", pauses, kStartUpSpoolerReads);
    if (processor >= 0) {
        std::printf("all run on processor %d\n", processor);
    }
    std::printf("ratio: %.3f (target: at most 1.5)\n", panelWithoutPauses / dialogMedian);
    std::printf("  the same dialog showing one line of Japanese text, median of %d: %8.2f ms\n", kRounds,
                textMedian);
    std::printf("  the text stack alone (text dialog / empty dialog): %.3f\n", textMedian / dialogMedian);
    std::printf("  the panel's own work (panel / text dialog): %.3f\n", panelWithoutPauses / textMedian);
    return 0;
}

// The panel with kManyPrinters printers (a spool root of their own) until
// its selection dialog shows, beside the panel with one printer until its
// main window shows, in interleaved rounds.
int compareManyPrinters(const std::filesystem::path& bin, const std::filesystem::path& folder) {
    const std::string oneRoot = (folder / "root").string();
    const std::string manyRoot = (folder / "many").string();
    ::setenv("TGSPOOL_ROOT", manyRoot.c_str(), 1);
    if (!spool::AddPort({"USB001", "USB の仮想プリンタ ポート", "unix:" + (folder / "none.sock").string()})) {
        return 1;
    }
    for (int index = 0; index < kManyPrinters; ++index) {
        if (!spool::AddPrinter({"T410 " + std::to_string(1000 + index), "", "KVT Tagstamper T4103", "USB001",
                                0x840, 0, 305})) {
            std::fprintf(stderr, "cannot install the printers\n");
            return 1;
        }
    }
    std::vector<double> one;
    std::vector<double> many;
    for (int round = 0; round < kManyPrinterRounds; ++round) {
        ::setenv("TGSPOOL_ROOT", oneRoot.c_str(), 1);
        const double oneMs = timeToShown((bin / "tgpanel_startup_probe").string());
        ::setenv("TGSPOOL_ROOT", manyRoot.c_str(), 1);
        const double manyMs = timeToShown((bin / "tgpanel_startup_probe").string(), "--until-selection");
        if (oneMs < 0 || manyMs < 0) {
            std::fprintf(stderr, "a probe did not show its window\n");
            return 1;
        }
        one.push_back(oneMs);
        many.push_back(manyMs);
    }
    ::setenv("TGSPOOL_ROOT", oneRoot.c_str(), 1);
    const double oneMedian = median(one);
    const double manyMedian = median(many);
    std::printf("tgpanel, one printer, to its main window, median of %d:       %8.2f ms\n",
                kManyPrinterRounds, oneMedian);
    std::printf("tgpanel, %d printers, to the selection dialog, median of %d: %8.2f ms\n", kManyPrinters,
                kManyPrinterRounds, manyMedian);
    std::printf("%d printers against one: %.3f (target: at most 2)\n", kManyPrinters, manyMedian / oneMedian);
    return 0;
}

}  // namespace

int main() {
    const std::filesystem::path bin = std::filesystem::canonical("/proc/self/exe").parent_path();
    std::string pattern = (std::filesystem::temp_directory_path() / "tgpanel-startup-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) {
        return 1;
    }
    const std::filesystem::path folder = pattern;
    ::setenv("TGSPOOL_ROOT", (folder / "root").c_str(), 1);
    ::unsetenv("TGSPOOL_TRACE");
    // A runtime folder of the run's own for both probes: the panel's
    // single-instance lock lives there, so a panel already running on the
    // machine cannot stop the probe at its start.
    const std::filesystem::path runtime = folder / "runtime";
    if (!std::filesystem::create_directory(runtime)) {
        return 1;
    }
    std::filesystem::permissions(runtime, std::filesystem::perms::owner_all);
    ::setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
    // The panel keeps its address store in the current folder.
    std::filesystem::current_path(folder);

    int status = 0;
    {
        // The simulated printer and the display server run where the system
        // puts them; only the benchmark and the probes it starts keep to one
        // processor.
        tgtest::SimProcess sim({"--device", "unix:" + (folder / "device.sock").string()});
        const tgtest::PrivateDisplay display;
        // The display names itself as the platform; the probes run offscreen
        // until its own comparison.
        ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
        const int processor = keepToOneProcessor();
        if (!spool::AddPort({"USB001", "USB の仮想プリンタ ポート", "unix:" + sim.devicePath()}) ||
            !spool::AddPrinter(
                {"KVT Tagstamper T410", "", "KVT Tagstamper T4103", "USB001", 0x840, 0, 305})) {
            std::fprintf(stderr, "cannot install the printer\n");
            return 1;
        }
        status = compareWithDialog(bin, processor);
        if (status == 0) {
            status = compareManyPrinters(bin, folder);
        }
        // Last, the same comparison with a display server's connection in
        // both, as a user's programs have it.
        if (status == 0) {
            if (display.available()) {
                ::setenv("QT_QPA_PLATFORM", "xcb", 1);
                std::printf("on a display server (Xvfb, xcb):\n");
                status = compareWithDialog(bin, processor);
            } else {
                std::printf("no display server here (%s): start-up on one not timed\n",
                            display.reason().c_str());
            }
        }
    }
    std::filesystem::current_path(std::filesystem::temp_directory_path());
    std::filesystem::remove_all(folder);
    return status;
}
