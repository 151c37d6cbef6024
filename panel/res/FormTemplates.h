// SPDX-License-Identifier: Apache-2.0
// FormTemplates.h - dialog templates of the five settings forms.
#pragma once

#include "ui/DialogTemplate.h"

// Parameter settings 1 and 2, templates 101 and 219.
const ui::DialogTemplate& ParamFormTemplate();
const ui::DialogTemplate& Param2FormTemplate();
// Fine adjustment settings, template 205.
const ui::DialogTemplate& AdjustFormTemplate();
// IP address settings, template 206.
const ui::DialogTemplate& IpFormTemplate();
// DIP switch state display, template 207.
const ui::DialogTemplate& DipSwitchFormTemplate();

// Makes the template of every settings page findable by its id.
void RegisterFormTemplates();
