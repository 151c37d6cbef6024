// SPDX-License-Identifier: Apache-2.0
#pragma once
// Makes the widget for one control of a dialog template.

#include "ui/DialogTemplate.h"
#include "ui/DialogUnits.h"

class QWidget;

namespace ui {

// A widget of the control's kind, configured from its text and styles, placed
// at its rectangle converted with base, as a child of parent.
QWidget* createControl(const ControlTemplate& control, DialogBaseUnits base, QWidget* parent);

}  // namespace ui
