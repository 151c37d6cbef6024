// SPDX-License-Identifier: Apache-2.0
// MenuPicture.h - the pictures of icon menu items: a 16-colour bitmap in the
// colours of the desktop, its light grey ground transparent, and the embossed
// form a grayed item shows.
#pragma once

#include "IconMenuColors.h"

#include <QImage>
#include <QPoint>

class QPainter;

namespace iconmenu {

// The picture made from a 16 x 16 bitmap: black, dark grey (128, 128, 128),
// light grey (192, 192, 192) and white become the button text, shadow, face
// and highlight colours; every pixel of the face colour then becomes
// transparent. The picture keeps the bitmap's top 15 rows. A null image for a
// null bitmap.
QImage MenuPictureFromBitmap(const QImage& bitmap, const IconMenuColors& colors);

// Draws picture embossed at corner: its dark parts in the shadow colour with
// a highlight-coloured copy one pixel down and to the right, on the face
// colour. Dark are the pixels that are neither face nor highlight once the
// picture lies on the face colour.
void DrawEmbossedPicture(QPainter& painter, QPoint corner, const QImage& picture,
                         const IconMenuColors& colors);

}  // namespace iconmenu
