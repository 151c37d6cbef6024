// SPDX-License-Identifier: Apache-2.0
#pragma once
// The words a screen reader says for a control, found in the dialog template
// the way a reader on the dialog manager's desktop finds them: a field that
// carries no text of its own (edit, list, drop-down list, address control,
// up-down arrows) is named by the static text before it in the template, and
// a control inside a group box is described by the box's title.

#include "ui/DialogTemplate.h"

#include <QString>

#include <cstddef>
#include <optional>
#include <string_view>

namespace ui {

// Template index of the static text that names the control at index: for a
// field, the nearest static text with a text before it, passing over other
// fields only (a row "label, direction box, edit, arrows" names all three);
// none for other kinds or when another control comes first.
std::optional<std::size_t> namingLabelOf(const DialogTemplate& dialogTemplate, std::size_t index);

// Template index of the innermost group box whose rectangle holds the
// control's rectangle, wherever the box stands in the template; none for
// static texts, pictures and group boxes themselves.
std::optional<std::size_t> framingGroupOf(const DialogTemplate& dialogTemplate, std::size_t index);

// A control text as it is read: "&x" gives "x", "&&" gives "&".
QString withoutMnemonicMarks(std::string_view text);

}  // namespace ui
