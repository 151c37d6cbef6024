// SPDX-License-Identifier: Apache-2.0
#include "ui/DialogUnits.h"

#include <cstdint>

namespace ui {

int mulDiv(int number, int numerator, int denominator) {
    // A zero denominator gives -1 instead of dividing by zero.
    if (denominator == 0) {
        return -1;
    }
    // The product is formed in 64 bits, so two large ints cannot overflow before the division.
    const std::int64_t product = static_cast<std::int64_t>(number) * numerator;
    const bool negative = (product < 0) != (denominator < 0);
    const std::int64_t magnitude = product < 0 ? -product : product;
    const std::int64_t divisor = denominator < 0 ? -static_cast<std::int64_t>(denominator) : denominator;
    // The division rounds half away from zero on the magnitude. For example, mulDiv(-5, 3, 2): the
    // product is -15, and (15 + 1) / 2 = 8, giving -8.
    const std::int64_t rounded = (magnitude + divisor / 2) / divisor;
    return static_cast<int>(negative ? -rounded : rounded);
}

int horizontalBaseUnit(int widthOf52Letters) {
    // Both divisions truncate, which gives the average letter width rounded to nearest. For
    // example, a width of 338: 338 / 26 = 13, and (13 + 1) / 2 = 7.
    return (widthOf52Letters / 26 + 1) / 2;
}

PixelRect toPixels(int x, int y, int cx, int cy, DialogBaseUnits base) {
    // Horizontal values count quarters of base.x and vertical ones eighths of base.y. For example,
    // with base units {7, 16}, cx 100 becomes (700 + 2) / 4 = 175 pixels and cy 14 becomes (224 +
    // 4) / 8 = 28.
    return {mulDiv(x, base.x, 4), mulDiv(y, base.y, 8), mulDiv(cx, base.x, 4), mulDiv(cy, base.y, 8)};
}

}  // namespace ui
