// SPDX-License-Identifier: Apache-2.0
#include "ui/WidgetRenderer.h"

#include <QPixmap>
#include <QWidget>

namespace ui {

QImage renderWidget(QWidget& widget) {
    // Polishing applies the style first, so a widget never shown is drawn as it would appear.
    widget.ensurePolished();
    return widget.grab().toImage();
}

bool renderToPng(QWidget& widget, const QString& path) {
    // Returns whether the image could be written.
    return renderWidget(widget).save(path, "PNG");
}

}  // namespace ui
