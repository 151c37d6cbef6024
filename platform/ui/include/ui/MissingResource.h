// SPDX-License-Identifier: Apache-2.0
#pragma once
// A resource that the program looks up by its id and never registered (a
// dialog template, menu, accelerator table, bitmap or icon) is a fault of the
// program itself: it stops at once with a message naming the kind and the
// id, "missing resource: menu 142". Under a UiScript the message goes to the
// script's failure reporter and the exit seam ends the call instead, so a
// test fails rather than the test program.

#include <string_view>

namespace ui {

// The exit status the exit seam records for a missing resource.
inline constexpr int kMissingResourceStatus = 70;

[[noreturn]] void MissingResource(std::string_view kind, int id);

}  // namespace ui
