// SPDX-License-Identifier: Apache-2.0
// DensampleIcon.h - the program's icon (resource 128): a label printer with a
// density scale on its label, at 32 x 32 and 16 x 16 pixels.
#pragma once

#include <QIcon>
#include <QPixmap>

QIcon DensampleIcon();
// The large picture, as the about box shows it.
QPixmap DensampleIconPicture();
