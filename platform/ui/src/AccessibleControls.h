// SPDX-License-Identifier: Apache-2.0
#pragma once
// What a screen reader learns about the framework's own controls, whose
// toolkit classes tell it nothing: the status bar is a status bar, up-down
// arrows are a spin button with a value and a range, an address control is a
// named group of its four fields.

#include <QWidget>

namespace ui {

// Makes the accessibility layer use the interfaces above; once is enough,
// further calls do nothing.
void installAccessibleControls();

// The widget that holds a status bar's parts.
class StatusBarWidget : public QWidget {
    Q_OBJECT

public:
    explicit StatusBarWidget(QWidget* parent);
};

}  // namespace ui
