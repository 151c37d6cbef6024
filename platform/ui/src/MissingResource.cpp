// SPDX-License-Identifier: Apache-2.0
#include "ui/MissingResource.h"

#include "ui/ProcessExit.h"
#include "ui/UiScript.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace ui {

// Builds a text such as "missing resource: dialog template 7". Under a UiScript the failure is
// reported and ExitProcess throws ProcessExit, so abort is not reached. Otherwise the text goes to
// stderr after the program's short name, and the process aborts.
void MissingResource(std::string_view kind, int id) {
    const std::string message = "missing resource: " + std::string(kind) + " " + std::to_string(id);
    if (UiScript* script = UiScript::active()) {
        script->reportFailure(message);
        ExitProcess(kMissingResourceStatus);
    }
    std::fprintf(stderr, "%s: %s\n", program_invocation_short_name, message.c_str());
    std::abort();
}

}  // namespace ui
