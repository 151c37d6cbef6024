// SPDX-License-Identifier: Apache-2.0
#pragma once
// Radio groups in template order, computed from the template alone.

#include "ui/DialogTemplate.h"

#include <cstddef>
#include <optional>
#include <vector>

namespace ui {

// Template indices of the radio buttons of the group that begins at the
// control with firstButtonId: that button and every following radio button up
// to (not including) the next control with Style::Group. Other kinds of
// control inside the stretch are skipped. Empty when no control has that id.
std::vector<std::size_t> radioGroupMembers(const DialogTemplate& dialogTemplate, int firstButtonId);

// The radio groups the dialog manager forms for automatic radio buttons: each
// stretch between controls with Style::Group, holding its radio buttons in
// template order. Stretches without radio buttons are left out.
std::vector<std::vector<std::size_t>> radioGroupsOf(const DialogTemplate& dialogTemplate);

}  // namespace ui
