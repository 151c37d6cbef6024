// SPDX-License-Identifier: Apache-2.0
#include "ui/Resources.h"

namespace ui {

// An unknown string id gives nullopt instead of ending the process, unlike bitmaps and icons,
// which go through require.
std::optional<std::string_view> LoadString(int id) {
    if (const std::string_view* text = StringTable::find(id)) {
        return *text;
    }
    return std::nullopt;
}

QPixmap LoadBitmap(int id) {
    const BitmapResource& bitmap = BitmapTable::require(id);
    // A resource without XPM data gives a null pixmap.
    return bitmap.xpm != nullptr ? QPixmap(bitmap.xpm) : QPixmap();
}

QPixmap LoadIcon(int id, int size) {
    const IconResource& icon = IconTable::require(id);
    if (icon.xpm == nullptr) {
        return {};
    }
    QPixmap image(icon.xpm);
    // Scaling keeps the aspect ratio, so with size 16 a 32x16 picture becomes 16x8, not a square.
    if (image.width() != size || image.height() != size) {
        image = image.scaled(size, size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }
    return image;
}

}  // namespace ui
