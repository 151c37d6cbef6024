// SPDX-License-Identifier: Apache-2.0
#pragma once
// What a screen reader learns about the framework's own controls, whose
// toolkit classes tell it nothing: the status bar is a status bar, up-down
// arrows are a spin button with a value and a range, an address control is a
// named group of its four fields, a drop-down list is named by its label
// (the toolkit's own interface names it by the entry it shows on this
// platform, leaving the label to a relation some readers do not follow).

#include <QComboBox>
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

// A drop-down list of a dialog.
class DialogComboBox : public QComboBox {
    Q_OBJECT

public:
    explicit DialogComboBox(QWidget* parent);
};

}  // namespace ui
