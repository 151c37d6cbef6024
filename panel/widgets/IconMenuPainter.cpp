// SPDX-License-Identifier: Apache-2.0
#include "IconMenuPainter.h"

#include "IconMenuGeometry.h"
#include "MenuPicture.h"

#include <QPainter>

namespace iconmenu {
namespace {

// One colour on all four sides, so no raised or sunken edge shows.
void DrawFrame(QPainter& painter, const QRect& box, const QColor& colour) {
    DrawEdge(painter, box, colour, colour);
}

void DrawSeparator(QPainter& painter, const ItemDrawing& item, const IconMenuColors& colors) {
    // A shadow line with a highlight line one pixel below looks etched.
    const int y = LayoutItem(item.rect, false, false).separatorLine;
    painter.fillRect(QRect(item.rect.left(), y, item.rect.width(), 1), colors.shadow);
    painter.fillRect(QRect(item.rect.left(), y + 1, item.rect.width(), 1), colors.buttonHighlight);
}

void DrawPictureColumn(QPainter& painter, const ItemDrawing& item, const ItemLayout& layout,
                       const IconMenuColors& colors) {
    DrawFrame(painter, layout.pictureInner, colors.menu);
    // A grayed picture gets no raised or sunken edge and is drawn embossed in place of the image.
    if (item.grayed) {
        DrawFrame(painter, layout.pictureOuter, colors.menu);
        DrawEmbossedPicture(painter, layout.picture, item.picture, colors);
        return;
    }
    // Selected: raised (light top-left, dark bottom-right), or sunken when ticked.
    if (item.selected) {
        painter.fillRect(layout.pictureInner, colors.menu);
        if (item.ticked) {
            DrawEdge(painter, layout.pictureOuter, colors.shadow, colors.buttonHighlight);
        } else {
            DrawEdge(painter, layout.pictureOuter, colors.buttonHighlight, colors.shadow);
        }
    } else if (item.ticked) {
        // Ticked but not selected: a lighter fill inside a sunken frame.
        painter.fillRect(layout.pictureInner, colors.light3d);
        DrawEdge(painter, layout.pictureOuter, colors.shadow, colors.buttonHighlight);
    } else {
        painter.fillRect(layout.pictureInner, colors.menu);
        DrawFrame(painter, layout.pictureOuter, colors.menu);
    }
    painter.drawImage(layout.picture, item.picture);
}

void DrawCheck(QPainter& painter, const ItemDrawing& item, const ItemLayout& layout,
               const IconMenuColors& colors) {
    // The box is always sunken; the fill is the menu colour when selected and 3-D light otherwise.
    painter.fillRect(layout.checkBox, item.selected ? colors.menu : colors.light3d);
    DrawEdge(painter, layout.checkBox, colors.shadow, colors.buttonHighlight);
    if (item.radio) {
        // No pen, so the dot has no outline.
        painter.setPen(Qt::NoPen);
        painter.setBrush(colors.menuText);
        painter.drawEllipse(layout.radioDot);
        return;
    }
    for (const QPoint& pixel : CheckMarkPixels(layout.checkMark)) {
        painter.fillRect(QRect(pixel, QSize(1, 1)), colors.menuText);
    }
}

void DrawText(QPainter& painter, const QRect& box, const QString& label, const QString& accelerator,
              const QColor& colour) {
    constexpr int kFlags = Qt::AlignVCenter | Qt::TextSingleLine | Qt::TextShowMnemonic;
    painter.setPen(colour);
    painter.drawText(box, kFlags | Qt::AlignLeft, label);
    if (!accelerator.isNull()) {
        painter.drawText(box, kFlags | Qt::AlignRight, accelerator);
    }
}

}  // namespace

// Top and left lines come first, so the bottom and right lines overwrite the top-right and
// bottom-left corners. QRect's right() and bottom() lie inside the box: a 20 x 19 box at 0,0 gets
// its bottom line at y = 18.
void DrawEdge(QPainter& painter, const QRect& box, const QColor& topLeft, const QColor& bottomRight) {
    painter.fillRect(QRect(box.left(), box.top(), box.width(), 1), topLeft);
    painter.fillRect(QRect(box.left(), box.top(), 1, box.height()), topLeft);
    painter.fillRect(QRect(box.left(), box.bottom(), box.width(), 1), bottomRight);
    painter.fillRect(QRect(box.right(), box.top(), 1, box.height()), bottomRight);
}

void DrawIconMenuItem(QPainter& painter, const ItemDrawing& item, const IconMenuColors& colors,
                      const QFont& font) {
    // Saved and restored so pen, brush, font and background mode changes do not leak to the
    // caller; the separator path restores before it returns.
    painter.save();
    if (item.separator) {
        DrawSeparator(painter, item, colors);
        painter.restore();
        return;
    }
    const bool hasPicture = !item.picture.isNull();
    // The label is the text before the first tab; the accelerator is the text after the last tab.
    const qsizetype tab = item.text.indexOf(QLatin1Char('\t'));
    const ItemLayout layout = LayoutItem(item.rect, hasPicture || item.ticked, tab >= 0);

    QColor textColour = colors.menuText;
    if (item.selected) {
        // The whole rect takes the menu colour first, so the picture column stays plain beside the
        // highlight.
        painter.fillRect(item.rect, colors.menu);
        painter.fillRect(layout.highlight, colors.highlight);
        textColour = colors.highlightText;
    } else {
        painter.fillRect(item.rect, colors.menu);
    }

    if (hasPicture) {
        DrawPictureColumn(painter, item, layout, colors);
    } else if (item.ticked) {
        DrawCheck(painter, item, layout, colors);
    }

    // An empty text draws no label at all.
    if (!item.text.isEmpty()) {
        const QString label = tab >= 0 ? item.text.left(tab) : item.text;
        const QString accelerator =
            tab >= 0 ? item.text.mid(item.text.lastIndexOf(QLatin1Char('\t')) + 1) : QString();
        painter.setFont(font);
        painter.setBackgroundMode(Qt::TransparentMode);
        if (!item.grayed) {
            DrawText(painter, layout.text, label, accelerator, textColour);
        } else if (item.selected) {
            // A grayed, selected item shows its text in the menu colour over the highlight.
            DrawText(painter, layout.text, label, accelerator, colors.menu);
        } else {
            // The highlight copy, offset one pixel down and right, shows under the gray text as an
            // embossed edge.
            DrawText(painter, layout.text.translated(1, 1), label, accelerator, colors.buttonHighlight);
            DrawText(painter, layout.text, label, accelerator, colors.grayText);
        }
    }
    painter.restore();
}

}  // namespace iconmenu
