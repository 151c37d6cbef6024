// SPDX-License-Identifier: Apache-2.0
#pragma once
// A group box drawn as the dialog manager draws one: an etched rectangle whose
// top line runs through the middle of the title, the title on the dialog's
// background. It only decorates: the controls it frames are its siblings, and
// clicks pass through it to them.

#include <QGroupBox>

namespace ui {

class GroupFrame : public QGroupBox {
public:
    GroupFrame(const QString& title, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace ui
