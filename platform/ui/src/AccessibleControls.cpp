// SPDX-License-Identifier: Apache-2.0
#include "AccessibleControls.h"

#include "ui/IpAddressControl.h"
#include "ui/UpDownControl.h"

#include <QAccessibleWidget>

#include <algorithm>

namespace ui {
namespace {

// Shows an UpDownControl to screen readers as a spin box whose value interface reads and writes
// the control's position directly.
class AccessibleUpDown : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit AccessibleUpDown(UpDownControl* control) : QAccessibleWidget(control, QAccessible::SpinBox) {}

    // The value interface is this same object, so a cast to the other base is returned. Every
    // other interface type is left to the widget base.
    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::ValueInterface) {
            return static_cast<QAccessibleValueInterface*>(this);
        }
        return QAccessibleWidget::interface_cast(type);
    }

    QVariant currentValue() const override { return control()->GetPos32(); }
    // Goes through SetPos32, so the value is clamped to the range and written into the buddy when
    // the control is set to do that. No positionChanged signal is emitted. A variant that is not a
    // number becomes 0 through toInt.
    void setCurrentValue(const QVariant& value) override { control()->SetPos32(value.toInt()); }
    // The range may be reversed, so the two bounds are ordered here. Bounds 10 and 0 report a
    // maximum of 10 and a minimum of 0.
    QVariant maximumValue() const override {
        return std::max(control()->lowerBound(), control()->upperBound());
    }
    QVariant minimumValue() const override {
        return std::min(control()->lowerBound(), control()->upperBound());
    }
    QVariant minimumStepSize() const override { return 1; }

private:
    UpDownControl* control() const { return static_cast<UpDownControl*>(widget()); }
};

// Chooses by class name and returns nullptr for any name other than these three, leaving that
// object to the accessibility layer's other handling.
QAccessibleInterface* accessibleControl(const QString& className, QObject* object) {
    if (className == QLatin1String(UpDownControl::staticMetaObject.className())) {
        return new AccessibleUpDown(static_cast<UpDownControl*>(object));
    }
    if (className == QLatin1String(StatusBarWidget::staticMetaObject.className())) {
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::StatusBar);
    }
    if (className == QLatin1String(IpAddressControl::staticMetaObject.className())) {
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Grouping);
    }
    return nullptr;
}

}  // namespace

// A function-local static is initialised only once, even when calls race, so the factory is
// installed once however often this runs.
void installAccessibleControls() {
    static const bool installed = [] {
        QAccessible::installFactory(accessibleControl);
        return true;
    }();
    (void)installed;
}

// Each status bar makes sure the factory is installed, so the status bar role is known as soon as
// one exists.
StatusBarWidget::StatusBarWidget(QWidget* parent) : QWidget(parent) {
    installAccessibleControls();
}

}  // namespace ui
