// SPDX-License-Identifier: Apache-2.0
#include "MenuPicture.h"

#include "IconMenuGeometry.h"

#include <QPainter>

#include <vector>

namespace iconmenu {
namespace {

// Only the low 24 bits are compared, so alpha is ignored: 0x00808080 and 0xFF808080 both become
// shadow. Any other colour is kept, made opaque.
QColor MappedColour(QRgb pixel, const IconMenuColors& colors) {
    switch (pixel & 0xffffff) {
        case 0x000000:
            return colors.buttonText;
        case 0x808080:
            return colors.shadow;
        case 0xc0c0c0:
            return colors.face;
        case 0xffffff:
            return colors.buttonHighlight;
        default:
            return QColor::fromRgb(pixel);
    }
}

}  // namespace

QImage MenuPictureFromBitmap(const QImage& bitmap, const IconMenuColors& colors) {
    if (bitmap.isNull()) {
        return {};
    }
    const QImage source = bitmap.convertToFormat(QImage::Format_ARGB32);
    QImage picture(kPictureWidth, kPictureHeight, QImage::Format_ARGB32);
    // Pixels outside the bitmap stay transparent. A 16 x 16 bitmap fills all 15 rows and loses its
    // last row; a smaller one leaves the rest clear.
    picture.fill(Qt::transparent);
    const QRgb face = colors.face.rgb();
    for (int y = 0; y < std::min(kPictureHeight, source.height()); ++y) {
        for (int x = 0; x < std::min(kPictureWidth, source.width()); ++x) {
            const QRgb colour = MappedColour(source.pixel(x, y), colors).rgb();
            // The test comes after mapping, so light grey, and any pixel already equal to the face
            // colour, is left transparent.
            if (colour != face) {
                picture.setPixel(x, y, colour);
            }
        }
    }
    return picture;
}

void DrawEmbossedPicture(QPainter& painter, QPoint corner, const QImage& picture,
                         const IconMenuColors& colors) {
    // The picture on the face colour, and the mask of its dark parts. Its
    // transparent ground is the face colour that the bitmap had there, so the
    // ground never counts as dark, also where the desktop's menu colour is
    // another than its face colour.
    QImage onFace(kPictureWidth, kPictureHeight, QImage::Format_RGB32);
    onFace.fill(colors.face);
    {
        QPainter onto(&onFace);
        onto.drawImage(0, 0, picture);
    }
    std::vector<bool> dark(kPictureWidth * kPictureHeight);
    for (int y = 0; y < kPictureHeight; ++y) {
        for (int x = 0; x < kPictureWidth; ++x) {
            const QRgb pixel = onFace.pixel(x, y);
            // Highlight-coloured pixels count as light, as the ground does.
            dark[y * kPictureWidth + x] = pixel != colors.face.rgb() && pixel != colors.buttonHighlight.rgb();
        }
    }
    const auto paintDark = [&](QImage& image, int shift, const QColor& colour) {
        for (int y = 0; y + shift < kPictureHeight; ++y) {
            // A dark pixel in the last column or row has no room for its shifted copy and is
            // skipped.
            for (int x = 0; x + shift < kPictureWidth; ++x) {
                if (dark[y * kPictureWidth + x]) {
                    image.setPixel(x + shift, y + shift, colour.rgb());
                }
            }
        }
    };

    // working is opaque. The first draw puts the highlight copy one pixel down and right. The
    // second draw, at corner, covers all of it but its last column and row, so the shifted
    // highlight is painted into working again before the shadow goes over it.
    QImage working(kPictureWidth, kPictureHeight, QImage::Format_RGB32);
    working.fill(colors.face);
    paintDark(working, 0, colors.buttonHighlight);
    painter.drawImage(corner + QPoint(1, 1), working);
    paintDark(working, 1, colors.buttonHighlight);
    paintDark(working, 0, colors.shadow);
    painter.drawImage(corner, working);
}

}  // namespace iconmenu
