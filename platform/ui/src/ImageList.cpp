// SPDX-License-Identifier: Apache-2.0
#include "ui/ImageList.h"

namespace ui {

// Cuts the strip into frames of imageWidth pixels, left to right, each the strip's full height. A
// remainder narrower than imageWidth is dropped: a strip 50 pixels wide with imageWidth 16 gives
// three images, at 0, 16 and 32, and the last 2 columns are lost.
std::vector<QImage> cutImageStrip(const QImage& strip, int imageWidth, std::optional<QColor> transparent) {
    std::vector<QImage> images;
    if (strip.isNull() || imageWidth < 1) {
        return images;
    }
    // ARGB32 lets each scan line be read as an array of QRgb values.
    const QImage source = strip.convertToFormat(QImage::Format_ARGB32);
    const QRgb key = transparent ? transparent->rgb() : 0;
    for (int left = 0; left + imageWidth <= source.width(); left += imageWidth) {
        QImage image = source.copy(left, 0, imageWidth, source.height());
        if (transparent) {
            for (int y = 0; y < image.height(); ++y) {
                auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
                for (int x = 0; x < image.width(); ++x) {
                    // Only fully opaque pixels whose colour matches the key are cleared. RGB_MASK
                    // leaves the key colour's alpha out of the match.
                    if (qAlpha(line[x]) == 255 && (line[x] & RGB_MASK) == (key & RGB_MASK)) {
                        line[x] = qRgba(0, 0, 0, 0);
                    }
                }
            }
        }
        images.push_back(std::move(image));
    }
    return images;
}

std::vector<QPixmap> imageListFromStrip(const QPixmap& strip, int imageWidth,
                                        std::optional<QColor> transparent) {
    std::vector<QPixmap> pixmaps;
    for (const QImage& image : cutImageStrip(strip.toImage(), imageWidth, transparent)) {
        pixmaps.push_back(QPixmap::fromImage(image));
    }
    return pixmaps;
}

}  // namespace ui
