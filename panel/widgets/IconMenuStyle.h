// SPDX-License-Identifier: Apache-2.0
// IconMenuStyle.h - the style of an icon menu's drop-down widget: it measures
// and paints the items (IconMenuGeometry, IconMenuPainter) from what the
// widget puts in each item's style option, draws the menu's raised frame and
// background in the desktop's colours, and lets grayed items be highlighted.
// Everything else is the desktop's style. Nothing is kept between paints.
#pragma once

#include <QProxyStyle>

class IconMenuStyle : public QProxyStyle {
public:
    IconMenuStyle() = default;

    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override;
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override;
    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                           const QWidget* widget) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override;

    // The height of the desktop's menu bar: that of the bar the menu drops
    // down from, or for a menu without one, the menu font's height and the
    // bar's margins.
    static int MenuBarHeight(const QWidget* menu);
};
