// SPDX-License-Identifier: Apache-2.0
#include "AccessibleControls.h"

#include "ui/IpAddressControl.h"
#include "ui/UpDownControl.h"

#include <QAbstractItemView>
#include <QAccessibleWidget>

#include <algorithm>

namespace ui {
namespace {

class AccessibleUpDown : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit AccessibleUpDown(UpDownControl* control) : QAccessibleWidget(control, QAccessible::SpinBox) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::ValueInterface) {
            return static_cast<QAccessibleValueInterface*>(this);
        }
        return QAccessibleWidget::interface_cast(type);
    }

    QVariant currentValue() const override { return control()->GetPos32(); }
    void setCurrentValue(const QVariant& value) override { control()->SetPos32(value.toInt()); }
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

// A drop-down list: its name is the one its dialog gave it (its label's
// text), its value the entry it shows; its one child is the list that drops
// down, which its actions open.
class AccessibleDropDown : public QAccessibleWidget {
public:
    explicit AccessibleDropDown(DialogComboBox* box) : QAccessibleWidget(box, QAccessible::ComboBox) {}

    QString text(QAccessible::Text text) const override {
        if (text == QAccessible::Name && !box()->accessibleName().isEmpty()) {
            return box()->accessibleName();
        }
        if (text == QAccessible::Name || text == QAccessible::Value) {
            return box()->currentText();
        }
        return QAccessibleWidget::text(text);
    }

    int childCount() const override { return 1; }
    QAccessibleInterface* child(int index) const override {
        return index == 0 ? QAccessible::queryAccessibleInterface(box()->view()) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        return child != nullptr && child->object() == box()->view() ? 0 : -1;
    }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.expandable = true;
        state.expanded = box()->view()->isVisible();
        return state;
    }

    QStringList actionNames() const override {
        return QStringList{showMenuAction(), pressAction()} + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& action) override {
        if (action == showMenuAction() || action == pressAction()) {
            box()->showPopup();
        } else {
            QAccessibleWidget::doAction(action);
        }
    }

private:
    DialogComboBox* box() const { return static_cast<DialogComboBox*>(widget()); }
};

QAccessibleInterface* accessibleControl(const QString& className, QObject* object) {
    if (className == QLatin1String(UpDownControl::staticMetaObject.className())) {
        return new AccessibleUpDown(static_cast<UpDownControl*>(object));
    }
    if (className == QLatin1String(StatusBarWidget::staticMetaObject.className())) {
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::StatusBar);
    }
    if (className == QLatin1String(DialogComboBox::staticMetaObject.className())) {
        return new AccessibleDropDown(static_cast<DialogComboBox*>(object));
    }
    if (className == QLatin1String(IpAddressControl::staticMetaObject.className())) {
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Grouping);
    }
    return nullptr;
}

}  // namespace

void installAccessibleControls() {
    static const bool installed = [] {
        QAccessible::installFactory(accessibleControl);
        return true;
    }();
    (void)installed;
}

StatusBarWidget::StatusBarWidget(QWidget* parent) : QWidget(parent) {
    installAccessibleControls();
}

DialogComboBox::DialogComboBox(QWidget* parent) : QComboBox(parent) {
    installAccessibleControls();
}

}  // namespace ui
