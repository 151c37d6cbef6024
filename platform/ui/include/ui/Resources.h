// SPDX-License-Identifier: Apache-2.0
#pragma once
// The resource kinds besides dialog templates (TemplateRegistry.h): strings,
// bitmaps and icons. Bitmaps and icons are kept as XPM images (text that the
// toolkit reads), so the program's artwork lives in its sources.
//
//   ui::StringTable::add(2000, "設定ファイルの読み込み");
//   ui::BitmapTable::add(150, {kToolbarXpm});
//   QPixmap strip = ui::LoadBitmap(150);

#include "ui/ResourceTable.h"

#include <QPixmap>

#include <optional>
#include <string_view>

namespace ui {

struct BitmapResource {
    static constexpr std::string_view kResourceKind = "bitmap";
    const char* const* xpm = nullptr;
};
struct IconResource {
    static constexpr std::string_view kResourceKind = "icon";
    const char* const* xpm = nullptr;
};

using StringTable = ResourceTable<std::string_view>;
using BitmapTable = ResourceTable<BitmapResource>;
using IconTable = ResourceTable<IconResource>;

// The string with that id, or nothing.
std::optional<std::string_view> LoadString(int id);
// The bitmap with that id; one that was never added stops the program.
QPixmap LoadBitmap(int id);
// The icon with that id, drawn at size (scaled smoothly when the image has
// another size); one that was never added stops the program.
QPixmap LoadIcon(int id, int size);

}  // namespace ui
