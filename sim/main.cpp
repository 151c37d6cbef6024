// SPDX-License-Identifier: Apache-2.0
// t410-sim: a simulated printer for tests, benchmarks and demonstrations.
#include "display_text.h"
#include "printer_simulator.h"
#include "program_version.h"
#include "sim_log.h"
#include "sim_options.h"
#include "sim_server.h"
#include "state_file.h"
#include "state_store.h"

#include <signal.h>
#include <sysexits.h>

#include <cstdio>
#include <exception>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    using namespace tgsim;
    // With SIGPIPE ignored, a write to a client that has gone fails with an error instead of
    // ending the process.
    signal(SIGPIPE, SIG_IGN);
    SimOptions options;
    try {
        // argv[0] is the program name; only the arguments after it are parsed.
        options = parseSimOptions(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const OptionError& error) {
        // The error text passes through displayText before it is printed, followed by the usage
        // text.
        std::fprintf(stderr, "t410-sim: %s\n%s", tgtext::displayText(error.what()).c_str(), kUsage);
        return EX_USAGE;
    }
    if (options.showHelp) {
        std::fputs(kUsage, stdout);
        return 0;
    }
    if (options.showVersion) {
        std::printf("t410-sim %s\n", tgprogram::kVersion);
        return 0;
    }
    try {
        std::optional<StateStore> store;
        PrinterState state;
        if (!options.stateFile.empty()) {
            store.emplace(options.stateFile);
            // When load yields nothing, the default-constructed state is used. The store is still
            // handed to the server either way.
            if (const auto loaded = store->load()) {
                state = *loaded;
                simLog("state loaded from " + options.stateFile);
            }
        }
        SimServer server(options, PrinterSimulator(state, options.faults), std::move(store));
        return server.run();
    } catch (const StateFileError& error) {
        simLog(error.message());
        return 1;
    } catch (const std::exception& error) {
        simLog(error.what());
        return 1;
    }
}
