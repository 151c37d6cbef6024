// SPDX-License-Identifier: Apache-2.0
#pragma once
// The tab row of a tab control spaced as the dialog manager spaces it: 6
// pixels on each side of a tab's picture and title instead of the desktop
// style's wider padding, so that the tabs a dialog was laid out for fit its
// width without scroll arrows. Everything else is drawn by the application's
// style.

#include <QProxyStyle>

class QTabWidget;

namespace ui {

class TabBarStyle : public QProxyStyle {
public:
    TabBarStyle();

    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override;

    // Gives the tab row of tabs this spacing; the style lives as long as the row.
    static void applyTo(QTabWidget& tabs);
};

}  // namespace ui
