// SPDX-License-Identifier: Apache-2.0
// MainWindowResources.h - the main window's resources: dialog templates 102
// (main window) and 100 (version box), menu 142, accelerator table 142, the
// string table, bitmaps 150 and 196 and icon 198.
#pragma once

#include "ui/AcceleratorTable.h"
#include "ui/DialogTemplate.h"
#include "ui/MenuTemplate.h"

const ui::DialogTemplate& PanelTemplate();
const ui::DialogTemplate& AboutTemplate();
const ui::MenuTemplate& MainMenuTemplate();
const ui::AcceleratorTable& MainAccelerators();

// Makes them all findable by their ids, each kind in its own table.
void RegisterMainWindowResources();
