// SPDX-License-Identifier: Apache-2.0
#include "cups_notice.h"

#include <sys/stat.h>

#include <cstdlib>

namespace tgspool {
namespace {

bool setAndNotEmpty(const char* name) {
    const char* value = std::getenv(name);
    return value && *value;
}

}  // namespace

// The socket counts only when stat succeeds and the path is a socket, so a regular file at that
// path is ignored.
SpoolerEnvironment currentSpoolerEnvironment() {
    struct stat status {};
    return {setAndNotEmpty("TGSPOOL_ROOT"), setAndNotEmpty("CUPS_SERVER"),
            ::stat("/run/cups/cups.sock", &status) == 0 && S_ISSOCK(status.st_mode)};
}

std::string cupsNotice(const SpoolerEnvironment& environment) {
    // No notice is given when TGSPOOL_ROOT is set, or when there is no sign of CUPS at all. For
    // example, with CUPS_SERVER set and the root unset, the notice is returned.
    if (environment.spoolRootSet || !(environment.cupsServerSet || environment.cupsSocketExists))
        return {};
    return "tgspool: note: TGSPOOL_ROOT is not set, so tgpanel, densample and the link library use the\n"
           "printers installed in CUPS, not the ones tgspool keeps. Install a real printer with lpadmin\n"
           "(README, \"Using a real printer\"), or set TGSPOOL_ROOT for both tgspool and the programs.\n";
}

}  // namespace tgspool
