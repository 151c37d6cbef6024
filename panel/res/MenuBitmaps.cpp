// SPDX-License-Identifier: Apache-2.0
#include "MenuBitmaps.h"

#include "ui/Resources.h"

namespace {

// Our own pixel art, kept as XPM text.
#include "art/menu160.xpm"  // an open folder: read a settings file
#include "art/menu161.xpm"  // a floppy disk: write a settings file
#include "art/menu163.xpm"  // a factory: the factory settings
#include "art/menu166.xpm"  // a chip: IP address settings
#include "art/menu167.xpm"  // a gear: fine adjustment
#include "art/menu192.xpm"  // a printer: the parameter pages
#include "art/menu193.xpm"  // a printer with a red circular arrow: choose another printer
#include "art/menu194.xpm"  // a printer with a green pen: send the settings
#include "art/menu195.xpm"  // a printer with a label: test print
#include "art/menu211.xpm"  // a DIP switch block
#include "art/menu213.xpm"  // a printer with a red arrow: read the printer's settings

}  // namespace

void RegisterMenuBitmaps() {
    ui::BitmapTable::add(160, {kMenuBitmap160});
    ui::BitmapTable::add(161, {kMenuBitmap161});
    ui::BitmapTable::add(163, {kMenuBitmap163});
    ui::BitmapTable::add(166, {kMenuBitmap166});
    ui::BitmapTable::add(167, {kMenuBitmap167});
    ui::BitmapTable::add(192, {kMenuBitmap192});
    ui::BitmapTable::add(193, {kMenuBitmap193});
    ui::BitmapTable::add(194, {kMenuBitmap194});
    ui::BitmapTable::add(195, {kMenuBitmap195});
    ui::BitmapTable::add(211, {kMenuBitmap211});
    ui::BitmapTable::add(213, {kMenuBitmap213});
    // Both parameter pages show the same printer.
    ui::BitmapTable::add(217, {kMenuBitmap192});
}
