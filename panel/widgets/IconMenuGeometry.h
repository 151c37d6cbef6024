// SPDX-License-Identifier: Apache-2.0
// IconMenuGeometry.h - where the parts of an icon menu item lie: its size, the
// picture column with its frames, the highlight, the check mark box and the
// text, all from the item's rectangle. Pure arithmetic.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

#include <vector>

namespace iconmenu {

// A picture is 16 pixels wide and 15 high.
inline constexpr int kPictureWidth = 16;
inline constexpr int kPictureHeight = 15;

// The rectangle with these edges; right and bottom lie just outside it.
QRect EdgeRect(int left, int top, int right, int bottom);

// A separator is half a menu bar high.
QSize MeasureSeparator(int menuBarHeight);
// Any other item: its whole text's width plus the picture column and the
// accelerator margin; at least a menu bar high, and high enough for a
// framed picture.
QSize MeasureItem(int textWidth, int menuBarHeight);

struct ItemLayout {
    int pictureTop = 0;     // g: the picture column's offset below the item's top
    QRect highlight;        // what a selected item fills with the highlight colour
    QRect pictureInner;     // the box the picture sits in
    QRect pictureOuter;     // the frame around it
    QPoint picture;         // the picture's top-left corner
    QRect checkBox;         // the box of a check mark or radio dot
    QRect radioDot;         // a 6 x 6 circle in that box
    QPoint checkMark;       // top-left corner of the check mark
    QRect text;             // label (left-aligned) and accelerator (right-aligned)
    int separatorLine = 0;  // top of a separator's etched line
};

// The layout of an item in rect. withColumn: the item has a picture or is
// ticked, so its highlight leaves the picture column out; withAccelerator:
// its text holds a tab, so the text ends 16 pixels short of the right edge.
ItemLayout LayoutItem(const QRect& rect, bool withColumn, bool withAccelerator);

// The pixels of a check mark with its top-left corner at corner: seven
// columns of three pixels, starting at rows 2, 3, 4, 3, 2, 1 and 0.
std::vector<QPoint> CheckMarkPixels(QPoint corner);

}  // namespace iconmenu
