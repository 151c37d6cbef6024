// PanelTemplates.h - the remote panel's dialog templates.
#pragma once

#include "ui/DialogTemplate.h"

// Printer selection, template 152.
const ui::DialogTemplate& SelectPrinterTemplate();
// Network address, template 217.
const ui::DialogTemplate& NetAddressTemplate();

// Makes every template of the program findable by its id.
void RegisterPanelTemplates();
