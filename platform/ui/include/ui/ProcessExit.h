// SPDX-License-Identifier: Apache-2.0
#pragma once
// Ending the process at once, without closing windows in order or asking
// anything. Goes through the process-exit seam: under a UiScript the status is
// recorded and ProcessExit is thrown instead, so a test can assert it.

namespace ui {

// Thrown by ExitProcess under a UiScript.
struct ProcessExit {
    int status;
};

[[noreturn]] void ExitProcess(int status);

}  // namespace ui
