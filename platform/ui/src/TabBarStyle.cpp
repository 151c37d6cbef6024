// SPDX-License-Identifier: Apache-2.0
#include "TabBarStyle.h"

#include <QApplication>
#include <QTabBar>
#include <QTabWidget>

namespace ui {
namespace {

// Both sides of a tab's picture and title together.
constexpr int kTabPadding = 2 * 6;

}  // namespace

TabBarStyle::TabBarStyle() : QProxyStyle(QApplication::style()->name()) {}

int TabBarStyle::pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const {
    if (metric == PM_TabBarTabHSpace) {
        return kTabPadding;
    }
    return QProxyStyle::pixelMetric(metric, option, widget);
}

void TabBarStyle::applyTo(QTabWidget& tabs) {
    QTabBar* row = tabs.tabBar();
    auto* style = new TabBarStyle();
    style->setParent(row);
    row->setStyle(style);
}

}  // namespace ui
