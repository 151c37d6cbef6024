// SPDX-License-Identifier: Apache-2.0
#include "ReadFailIcon.h"

#include <QPainter>

#include <algorithm>

QPixmap ReadFailIcon(QSize size) {
    QPixmap pixmap(size);
    pixmap.fill(Qt::transparent);
    const int side = std::min(size.width(), size.height());
    if (side <= 0) {
        return pixmap;
    }

    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    // Drawn on a 32 x 32 grid, centred in the label.
    painter.translate((size.width() - side) / 2.0, (size.height() - side) / 2.0);
    painter.scale(side / 32.0, side / 32.0);

    // Paper coming out of the printer.
    painter.setPen(QPen(QColor(90, 90, 90), 1));
    painter.setBrush(Qt::white);
    painter.drawRect(QRectF(8.5, 3.5, 13, 10));
    // Printer body and its outlet.
    painter.setBrush(QColor(150, 160, 175));
    painter.drawRoundedRect(QRectF(2.5, 11.5, 25, 12), 2, 2);
    painter.setBrush(QColor(60, 65, 75));
    painter.drawRect(QRectF(7.5, 17.5, 15, 2));
    // The red mark: a circle with a white cross.
    painter.setPen(QPen(QColor(140, 0, 0), 1));
    painter.setBrush(QColor(215, 30, 30));
    painter.drawEllipse(QRectF(17.5, 17.5, 13, 13));
    painter.setPen(QPen(Qt::white, 2, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(21, 21), QPointF(27, 27));
    painter.drawLine(QPointF(27, 21), QPointF(21, 27));
    return pixmap;
}
