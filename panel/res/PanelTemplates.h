// PanelTemplates.h - the remote panel's dialog templates.
#ifndef TG_PANEL_PANEL_TEMPLATES_H
#define TG_PANEL_PANEL_TEMPLATES_H

#include <ui/DialogTemplate.h>

// Printer selection, template 152.
const ui::DialogTemplate &SelectPrinterTemplate();
// Network address, template 217.
const ui::DialogTemplate &NetAddressTemplate();

// Makes every template of the program findable by its id.
void RegisterPanelTemplates();

#endif
