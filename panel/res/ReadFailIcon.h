// SPDX-License-Identifier: Apache-2.0
// ReadFailIcon.h - icon 220: a printer with a red mark, shown when the
// printer could not be read.
#pragma once

#include <QPixmap>
#include <QSize>

// Drawn to fit size, keeping its square shape, on a transparent background.
QPixmap ReadFailIcon(QSize size);
