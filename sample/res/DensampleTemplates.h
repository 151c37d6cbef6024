// DensampleTemplates.h - densample's dialog templates.
#pragma once

#include "ui/DialogTemplate.h"

// The main window, template 102.
const ui::DialogTemplate& DensampleTemplate();
// The about box, template 100.
const ui::DialogTemplate& DensampleAboutTemplate();

// Makes both templates findable by their ids.
void RegisterDensampleTemplates();
