// SPDX-License-Identifier: Apache-2.0
// tgspool manages the file-backed printer registry. The programs use it only
// when TGSPOOL_ROOT is set; otherwise they use the printers installed in
// CUPS. On a system with CUPS, tgspool run without TGSPOOL_ROOT says so, so
// that nobody installs printers where the programs will not look.
#pragma once

#include <string>

namespace tgspool {

struct SpoolerEnvironment {
    bool spoolRootSet = false;      // TGSPOOL_ROOT is set and not empty
    bool cupsServerSet = false;     // CUPS_SERVER is set and not empty
    bool cupsSocketExists = false;  // the local cupsd's socket, /run/cups/cups.sock
};

SpoolerEnvironment currentSpoolerEnvironment();

// The notice for stderr, ending in a newline; empty when none is due.
std::string cupsNotice(const SpoolerEnvironment& environment);

}  // namespace tgspool
