// SPDX-License-Identifier: Apache-2.0
// Runs densample's window and expects it to end the program at start-up:
// the stop message text captioned "densample", exit status 0, and the window
// never opened.
#pragma once

#include <string_view>

namespace ui {
class UiScript;
}

void ExpectEndsAtStartup(ui::UiScript& script, std::string_view text);
