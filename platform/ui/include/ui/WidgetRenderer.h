// SPDX-License-Identifier: Apache-2.0
#pragma once
// Pictures of widgets drawn offscreen (QWidget::grab), for tests and for
// snapshots of dialogs. Works for widgets that were never shown.

#include <QImage>
#include <QString>

class QWidget;

namespace ui {

QImage renderWidget(QWidget& widget);
// Writes the picture as PNG; false when the file cannot be written.
bool renderToPng(QWidget& widget, const QString& path);

}  // namespace ui
