// SPDX-License-Identifier: Apache-2.0
#include "IconMenuStyle.h"

#include "IconMenuColors.h"
#include "IconMenuGeometry.h"
#include "IconMenuPainter.h"

#include <QFontMetrics>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QStyleOptionMenuItem>

namespace {

// The raised frame of a menu: two edges, then one pixel of the menu colour.
constexpr int kMenuFrameWidth = 3;

// Colours come from the widget's palette when there is a widget, otherwise from the palette the
// style option carries.
iconmenu::IconMenuColors ColorsOf(const QWidget* widget, const QStyleOption* option) {
    return iconmenu::IconMenuColors::FromPalette(widget != nullptr ? widget->palette() : option->palette);
}

}  // namespace

// Starts at the menu itself and climbs through its parents, taking the first QMenuBar found, so a
// menu shown from a bar measures its items against that bar's height.
int IconMenuStyle::MenuBarHeight(const QWidget* menu) {
    for (const QWidget* widget = menu; widget != nullptr; widget = widget->parentWidget()) {
        if (const auto* bar = qobject_cast<const QMenuBar*>(widget)) {
            return bar->sizeHint().height();
        }
    }
    // With no bar among the parents, a bar is built on each call with the menu's font and one
    // one-letter menu, and its size hint gives the height.
    QMenuBar bar;
    if (menu != nullptr) {
        bar.setFont(menu->font());
    }
    bar.addMenu(QStringLiteral("M"));
    return bar.sizeHint().height();
}

// Three pixels of panel width match the frame drawPrimitive paints: two one-pixel edges plus one
// pixel of the menu fill. Zero margins put the items right inside that frame.
int IconMenuStyle::pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const {
    switch (metric) {
        case PM_MenuPanelWidth:
            return kMenuFrameWidth;
        case PM_MenuHMargin:
        case PM_MenuVMargin:
            return 0;
        default:
            return QProxyStyle::pixelMetric(metric, option, widget);
    }
}

int IconMenuStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                             QStyleHintReturn* returnData) const {
    // A grayed item is highlighted under the mouse too, and drawn as such.
    if (hint == SH_Menu_AllowActiveAndDisabled) {
        // Nonzero lets a disabled action become active under the mouse; drawControl then passes it
        // on as both selected and grayed.
        return 1;
    }
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}

QSize IconMenuStyle::sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                                      const QWidget* widget) const {
    const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
    // Only menu items with a widget are measured here, since the width needs the widget's font;
    // anything else keeps the base style's size.
    if (type != CT_MenuItem || item == nullptr || widget == nullptr) {
        return QProxyStyle::sizeFromContents(type, option, size, widget);
    }
    const int menuBarHeight = MenuBarHeight(widget);
    if (item->menuItemType == QStyleOptionMenuItem::Separator) {
        // The menu leaves out items without width; a separator takes the
        // menu's whole width anyway.
        return iconmenu::MeasureSeparator(menuBarHeight).expandedTo(QSize(1, 0));
    }
    // The width is that of the whole option text in the widget's font, not in the font the style
    // option carries.
    return iconmenu::MeasureItem(QFontMetrics(widget->font()).horizontalAdvance(item->text), menuBarHeight);
}

void IconMenuStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                                const QWidget* widget) const {
    if (element == CE_MenuEmptyArea) {
        painter->fillRect(option->rect, ColorsOf(widget, option).menu);
        return;
    }
    const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
    if (element != CE_MenuItem || item == nullptr) {
        QProxyStyle::drawControl(element, option, painter, widget);
        return;
    }
    iconmenu::ItemDrawing drawing;
    drawing.rect = item->rect;
    drawing.separator = item->menuItemType == QStyleOptionMenuItem::Separator;
    drawing.selected = (item->state & State_Selected) != 0;
    drawing.grayed = (item->state & State_Enabled) == 0;
    // ticked needs a checkable item that is checked. radio is set for every exclusive item,
    // checked or not, and only changes how a ticked one is drawn.
    drawing.ticked = item->checkType != QStyleOptionMenuItem::NotCheckable && item->checked;
    drawing.radio = item->checkType == QStyleOptionMenuItem::Exclusive;
    drawing.text = item->text;
    // A null icon leaves picture null, the no-picture case; otherwise the icon is rendered at the
    // picture column's size.
    if (!item->icon.isNull()) {
        drawing.picture =
            item->icon.pixmap(QSize(iconmenu::kPictureWidth, iconmenu::kPictureHeight)).toImage();
    }
    // The widget's font is preferred here as in sizeFromContents, so items are painted in the font
    // they were measured with.
    iconmenu::DrawIconMenuItem(*painter, drawing, ColorsOf(widget, option),
                               widget != nullptr ? widget->font() : item->font);
}

void IconMenuStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                                  const QWidget* widget) const {
    const iconmenu::IconMenuColors colors = ColorsOf(widget, option);
    switch (element) {
        case PE_PanelMenu:
            painter->fillRect(option->rect, colors.menu);
            return;
        case PE_FrameMenu: {
            const QPalette& palette = widget != nullptr ? widget->palette() : option->palette;
            // The outer ring takes the palette's Shadow role for its bottom and right, and the
            // inner ring takes shadow. With light colours on top and left the frame looks raised,
            // and its third pixel stays the PE_PanelMenu fill.
            iconmenu::DrawEdge(*painter, option->rect, colors.light3d, palette.color(QPalette::Shadow));
            iconmenu::DrawEdge(*painter, option->rect.adjusted(1, 1, -1, -1), colors.buttonHighlight,
                               colors.shadow);
            return;
        }
        default:
            QProxyStyle::drawPrimitive(element, option, painter, widget);
    }
}
