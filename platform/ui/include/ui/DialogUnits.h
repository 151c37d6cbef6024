// SPDX-License-Identifier: Apache-2.0
#pragma once
// Conversion of dialog units to pixels as the dialog manager does it: the
// horizontal base unit is the average width of the letters A-Z and a-z of the
// dialog font, the vertical base unit the font's height; a control at x, y
// with size cx, cy lies at x*baseX/4, y*baseY/8 with size cx*baseX/4,
// cy*baseY/8 pixels, each rounded as MulDiv rounds.

namespace ui {

struct DialogBaseUnits {
    int x = 0;  // pixels per 4 horizontal dialog units
    int y = 0;  // pixels per 8 vertical dialog units
};

struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

// number * numerator / denominator rounded half away from zero, computed in
// 64 bits; -1 when denominator is 0 (as MulDiv answers).
int mulDiv(int number, int numerator, int denominator);

// Horizontal base unit from the pixel width of the 52 letters A-Z a-z:
// (width / 26 + 1) / 2.
int horizontalBaseUnit(int widthOf52Letters);

PixelRect toPixels(int x, int y, int cx, int cy, DialogBaseUnits base);

}  // namespace ui
