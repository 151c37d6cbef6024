// SPDX-License-Identifier: Apache-2.0
#include "FormTemplates.h"

#include "ui/TemplateRegistry.h"

void RegisterFormTemplates() {
    ui::TemplateRegistry::add(ParamFormTemplate());
    ui::TemplateRegistry::add(Param2FormTemplate());
    ui::TemplateRegistry::add(AdjustFormTemplate());
    ui::TemplateRegistry::add(IpFormTemplate());
    ui::TemplateRegistry::add(DipSwitchFormTemplate());
}
