// SPDX-License-Identifier: Apache-2.0
// TransferTemplates.h - dialog templates of the transfers with the printer.
#pragma once

#include "ui/DialogTemplate.h"

#include <cstddef>

// Choice of the settings to send, template 189.
const ui::DialogTemplate& SendSelectTemplate();
// The printer could not be read, template 218.
const ui::DialogTemplate& ReadFailTemplate();
// Template index of the icon control of template 218.
inline constexpr std::size_t kReadFailIconIndex = 2;
