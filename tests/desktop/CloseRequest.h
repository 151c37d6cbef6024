// SPDX-License-Identifier: Apache-2.0
#pragma once
// The window manager's close request for a top-level window (what its close
// box sends), sent through the X server to the program that owns the window.

class QWidget;

namespace desktoptest {

// Sends the request; false when the X server cannot be reached.
bool RequestClose(const QWidget& window);

}  // namespace desktoptest
