// SPDX-License-Identifier: Apache-2.0
#include "FormTemplates.h"

#include "PanelForms.h"
#include "ui/TemplateRegistry.h"

// Registers one template per row, in the order of kSettingsPages, calling each row's template
// function.
void RegisterFormTemplates() {
    for (const SettingsPage& page : kSettingsPages) {
        ui::TemplateRegistry::add(page.pageTemplate());
    }
}
