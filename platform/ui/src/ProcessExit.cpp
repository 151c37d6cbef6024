// SPDX-License-Identifier: Apache-2.0
#include "ui/ProcessExit.h"

#include "ui/UiScript.h"

#include <cstdio>
#include <cstdlib>

namespace ui {

// Under a UiScript the status is recorded and ProcessExit is thrown for the test to catch, so the
// process keeps running.
void ExitProcess(int status) {
    if (UiScript* script = UiScript::active()) {
        script->recordExit(status);
        throw ProcessExit{status};
    }
    // _Exit runs no atexit handlers and flushes no streams, so every C stream is flushed here
    // first.
    std::fflush(nullptr);
    std::_Exit(status);
}

}  // namespace ui
