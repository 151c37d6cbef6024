// SPDX-License-Identifier: Apache-2.0
// PanelTemplates.h - the remote panel's dialog templates.
#pragma once

#include "ui/DialogTemplate.h"

// Printer selection, template 152.
const ui::DialogTemplate& SelectPrinterTemplate();
// Network address, template 217.
const ui::DialogTemplate& NetAddressTemplate();

// Makes every resource of the program findable by its id: the dialog
// templates, and the main window's menu, keys, strings, bitmaps and icon.
void RegisterPanelTemplates();
