// SPDX-License-Identifier: Apache-2.0
// tgctl: printer settings from the command line.
#include "commands.h"

#include <signal.h>

#include <cstdio>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    // A worker that ends early must not take the whole rollout with it.
    signal(SIGPIPE, SIG_IGN);
    return tgctl::runTgctl(std::vector<std::string>(argv + 1, argv + argc), stdout, stderr);
}
