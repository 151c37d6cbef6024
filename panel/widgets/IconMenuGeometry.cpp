// SPDX-License-Identifier: Apache-2.0
#include "IconMenuGeometry.h"

#include <algorithm>
#include <array>

namespace iconmenu {
namespace {

// The frame around a picture adds two pixels on each side.
constexpr int kFramedPictureHeight = kPictureHeight + 4;
// Room right of the text for the accelerator's margin.
constexpr int kAcceleratorMargin = kPictureWidth;

}  // namespace

QRect EdgeRect(int left, int top, int right, int bottom) {
    // Width and height are plain differences, because right and bottom lie outside.
    return QRect(left, top, right - left, bottom - top);
}

QSize MeasureSeparator(int menuBarHeight) {
    // A menu bar 21 high gives a separator 10 high.
    return QSize(0, menuBarHeight / 2);
}

QSize MeasureItem(int textWidth, int menuBarHeight) {
    // Text 100 wide with a menu bar 20 high: 100 + 32 + 1 = 133 wide, and max(20, 19) = 20 high.
    return QSize(textWidth + 2 * kPictureWidth + 1, std::max(menuBarHeight, kFramedPictureHeight));
}

ItemLayout LayoutItem(const QRect& rect, bool withColumn, bool withAccelerator) {
    const int l = rect.left();
    const int t = rect.top();
    const int r = rect.left() + rect.width();
    const int b = rect.top() + rect.height();
    // Centres the framed picture vertically: an item 23 high gives (23 - 19) / 2 = 2; an item
    // lower than 19 gives 0, so the frame sits at the top.
    const int g = std::max(0, (rect.height() - kFramedPictureHeight) / 2);

    ItemLayout layout;
    layout.pictureTop = g;
    // Starts at l + 21, just past the outer frame, which ends at l + 20.
    layout.highlight = withColumn ? EdgeRect(l + kPictureWidth + 5, t, r, b) : rect;
    layout.pictureInner = EdgeRect(l + 1, t + g + 1, l + kPictureWidth + 3, t + g + kPictureHeight + 3);
    layout.pictureOuter = EdgeRect(l, t + g, l + kPictureWidth + 4, t + g + kPictureHeight + 4);
    layout.picture = QPoint(l + 2, t + g + 2);
    layout.checkBox = EdgeRect(l + 1, t + g + 2, l + kPictureWidth + 1, t + g + kPictureHeight + 2);
    layout.radioDot = QRect(layout.checkBox.left() + 5, layout.checkBox.top() + 4, 6, 6);
    layout.checkMark = QPoint(layout.checkBox.left() + 4, layout.checkBox.top() + 4);
    // The text starts at l + 25 and sits one pixel higher than the item.
    layout.text = EdgeRect(l + kPictureWidth + 9, t - 1, withAccelerator ? r - kAcceleratorMargin : r, b - 1);
    layout.separatorLine = t + rect.height() / 2;
    return layout;
}

std::vector<QPoint> CheckMarkPixels(QPoint corner) {
    constexpr std::array<int, 7> kFirstRow{2, 3, 4, 3, 2, 1, 0};
    std::vector<QPoint> pixels;
    for (int column = 0; column < static_cast<int>(kFirstRow.size()); ++column) {
        for (int row = 0; row < 3; ++row) {
            // Each column adds three pixels stacked downward, 21 points in all.
            pixels.emplace_back(corner.x() + column, corner.y() + kFirstRow[column] + row);
        }
    }
    return pixels;
}

}  // namespace iconmenu
