// SPDX-License-Identifier: Apache-2.0
#include "DipSwitchBitmaps.h"

#include "FormResource.h"

#include <QFont>
#include <QPainter>

namespace {

// All five colours are entries of the sixteen-colour palette, so the indexed conversion keeps them
// exactly.
const QColor kBlack(0x00, 0x00, 0x00);
const QColor kWhite(0xFF, 0xFF, 0xFF);
const QColor kLightGrey(0xC0, 0xC0, 0xC0);
const QColor kBrightRed(0xFF, 0x00, 0x00);
const QColor kDarkRed(0x80, 0x00, 0x00);

// The standard 16-colour palette.
QList<QRgb> SixteenColours() {
    return {qRgb(0x00, 0x00, 0x00), qRgb(0x80, 0x00, 0x00), qRgb(0x00, 0x80, 0x00), qRgb(0x80, 0x80, 0x00),
            qRgb(0x00, 0x00, 0x80), qRgb(0x80, 0x00, 0x80), qRgb(0x00, 0x80, 0x80), qRgb(0xC0, 0xC0, 0xC0),
            qRgb(0x80, 0x80, 0x80), qRgb(0xFF, 0x00, 0x00), qRgb(0x00, 0xFF, 0x00), qRgb(0xFF, 0xFF, 0x00),
            qRgb(0x00, 0x00, 0xFF), qRgb(0xFF, 0x00, 0xFF), qRgb(0x00, 0xFF, 0xFF), qRgb(0xFF, 0xFF, 0xFF)};
}

QImage Indexed(const QImage& image) {
    // Threshold dithering maps each pixel to a palette colour without spreading error to its
    // neighbours. Since only palette colours are drawn, the indexed image matches the drawing
    // pixel for pixel.
    return image.convertToFormat(QImage::Format_Indexed8, SixteenColours(), Qt::ThresholdDither);
}

// Pixel text without smoothing, so that it keeps to the palette.
QFont LabelFont() {
    // An 11-pixel bold face with smoothing off, so glyph pixels are only the black pen colour.
    QFont font(QStringLiteral("IPAPGothic"));
    font.setPixelSize(11);
    font.setBold(true);
    font.setStyleStrategy(QFont::NoAntialias);
    return font;
}

// QRect(QPoint, QPoint) includes both corners. The black panel therefore covers columns 32 to 348
// and rows 0 to 65, a block of 317 by 66 pixels.
constexpr int kPanelLeft = 32;
constexpr int kPanelRight = 348;
constexpr int kPanelBottom = 65;
constexpr int kBandTop = 31;
constexpr int kBandHeight = 4;

QImage Background() {
    QImage image(kDipSwitchBackgroundSize, QImage::Format_RGB32);
    image.fill(kWhite);
    QPainter painter(&image);
    painter.fillRect(QRect(QPoint(kPanelLeft, 0), QPoint(kPanelRight, kPanelBottom)), kBlack);
    painter.setFont(LabelFont());
    painter.setPen(kBlack);
    for (int n = 1; n <= 10; ++n) {
        const QRect slot(DipSwitchSlot(n), kDipSwitchLeverSize);
        painter.fillRect(slot, kWhite);
        // A light grey band across each slot on rows 31 to 34.
        painter.fillRect(QRect(slot.left(), kBandTop, slot.width(), kBandHeight), kLightGrey);
        // Each number's box is 4 pixels wider than its slot on either side. It runs from row 66,
        // just below the panel, to the last row of the image.
        const QRect number(slot.left() - 4, kPanelBottom + 1, slot.width() + 8,
                           kDipSwitchBackgroundSize.height() - kPanelBottom - 1);
        painter.drawText(number, Qt::AlignCenter, QString::number(n));
    }
    const int slotTop = DipSwitchSlot(1).y();
    // The band's middle, row 33, divides the area left of the panel into the ON and OFF label
    // boxes. Both boxes take their top and bottom from slot 1.
    const int slotMiddle = kBandTop + kBandHeight / 2;
    const int slotBottom = slotTop + kDipSwitchLeverSize.height();
    painter.drawText(QRect(0, slotTop, kPanelLeft, slotMiddle - slotTop), Qt::AlignCenter,
                     QStringLiteral("ON"));
    painter.drawText(QRect(0, slotMiddle, kPanelLeft, slotBottom - slotMiddle), Qt::AlignCenter,
                     QStringLiteral("OFF"));
    return image;
}

constexpr int kBlockRows = 27;   // rows 0 to 26: the lever
constexpr int kStemRows = 4;     // rows 27 to 30: light grey
constexpr int kBlockBorder = 3;  // bright red around the dark red inside

QImage LeverOn() {
    QImage image(kDipSwitchLeverSize, QImage::Format_RGB32);
    // The three fills below cover every row at full width, so the image needs no initial fill.
    QPainter painter(&image);
    const int width = kDipSwitchLeverSize.width();
    painter.fillRect(0, 0, width, kBlockRows, kBrightRed);
    // A 3-pixel bright red frame remains around a dark red inside of width minus 6 by 21 rows.
    painter.fillRect(kBlockBorder, kBlockBorder, width - 2 * kBlockBorder, kBlockRows - 2 * kBlockBorder,
                     kDarkRed);
    painter.fillRect(0, kBlockRows, width, kStemRows, kLightGrey);
    // The base runs from row 31 to the last row, both corners included.
    const QRect base(QPoint(0, kBlockRows + kStemRows), QPoint(width - 1, kDipSwitchLeverSize.height() - 1));
    painter.fillRect(base, kLightGrey);
    painter.setPen(kWhite);
    // A 1-pixel outline drawn by drawRect is one pixel larger than its rectangle. Shrinking the
    // rectangle by one keeps the white outline on the base's own last column and row.
    painter.drawRect(base.adjusted(0, 0, -1, -1));
    return image;
}

}  // namespace

QImage LoadDipSwitchBitmap(int resourceId) {
    switch (resourceId) {
        case IDB_DIPSW_BACKGROUND:
            return Indexed(Background());
        case IDB_DIPSW_ON:
            return Indexed(LeverOn());
        case IDB_DIPSW_OFF:
            // The OFF lever is the ON lever flipped top to bottom, so its red block sits at the
            // bottom.
            return Indexed(LeverOn().mirrored(false, true));
        default:
            // Any other resource id gives a null image.
            return {};
    }
}
