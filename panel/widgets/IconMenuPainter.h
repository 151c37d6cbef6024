// SPDX-License-Identifier: Apache-2.0
// IconMenuPainter.h - draws one drop-down item of an icon menu in the raised
// and sunken 3-D style: highlight, picture column, check mark or radio dot,
// label and right-aligned accelerator, or a separator's etched line. Every
// pen, brush and font is made for the one drawing; the painter is left as it
// was found.
#pragma once

#include "IconMenuColors.h"

#include <QImage>
#include <QRect>
#include <QString>

class QColor;
class QFont;
class QPainter;

namespace iconmenu {

struct ItemDrawing {
    QRect rect;
    bool separator = false;
    bool selected = false;  // under the mouse or chosen with the keys
    bool grayed = false;
    bool ticked = false;
    bool radio = false;  // a ticked item shows a dot in place of the check mark
    QString text;        // label, then after a tab the accelerator; '&' marks the mnemonic
    QImage picture;      // 16 x 15, or null for an item without a picture
};

void DrawIconMenuItem(QPainter& painter, const ItemDrawing& item, const IconMenuColors& colors,
                      const QFont& font);

// A one-pixel frame around box: top and left in topLeft, bottom and right in
// bottomRight (raised or sunken by the choice of colours).
void DrawEdge(QPainter& painter, const QRect& box, const QColor& topLeft, const QColor& bottomRight);

}  // namespace iconmenu
