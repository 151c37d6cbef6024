// SPDX-License-Identifier: Apache-2.0
// Every dialog of the remote panel and of the density sample, walked through
// the accessibility interfaces a screen reader reads: each control has the
// role of its kind, and every control a user can operate has a name. The
// dialogs are built from their templates (their classes add behaviour, not
// controls); the DIP switch page is its own class, which names its text box.
#include "CForm_DIPSW.h"
#include "DensampleTemplates.h"
#include "FormTemplates.h"
#include "MainWindowResources.h"
#include "PanelTemplates.h"
#include "TransferTemplates.h"
#include "ui/Dialog.h"

#include <QAccessible>
#include <QApplication>
#include <QDialog>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>

namespace {

using ui::ControlKind;

struct NamedTemplate {
    const char* name;
    const ui::DialogTemplate& (*get)();
};

const NamedTemplate kTemplates[] = {
    {"panel: printer selection", SelectPrinterTemplate},
    {"panel: network address", NetAddressTemplate},
    {"panel: settings to send", SendSelectTemplate},
    {"panel: read failure", ReadFailTemplate},
    {"panel: main window", PanelTemplate},
    {"panel: about", AboutTemplate},
    {"panel: parameters 1", ParamFormTemplate},
    {"panel: parameters 2", Param2FormTemplate},
    {"panel: fine adjustment", AdjustFormTemplate},
    {"panel: network settings", IpFormTemplate},
    {"panel: DIP switches", DipSwitchFormTemplate},
    {"densample: main", DensampleTemplate},
    {"densample: about", DensampleAboutTemplate},
};

// Roles a control of each kind may have; empty: not checked.
std::set<QAccessible::Role> rolesOf(ControlKind kind) {
    switch (kind) {
        case ControlKind::StaticText:
            return {QAccessible::StaticText};
        case ControlKind::Edit:
            return {QAccessible::EditableText};
        case ControlKind::PushButton:
            return {QAccessible::Button};
        case ControlKind::CheckBox:
            return {QAccessible::CheckBox};
        case ControlKind::RadioButton:
            return {QAccessible::RadioButton};
        case ControlKind::GroupBox:
        case ControlKind::IpAddress:
            return {QAccessible::Grouping};
        case ControlKind::ListView:
            return {QAccessible::List, QAccessible::Tree, QAccessible::Table};
        case ControlKind::ComboBox:
            return {QAccessible::ComboBox};
        case ControlKind::UpDown:
            return {QAccessible::SpinBox};
        case ControlKind::TabControl:
        case ControlKind::Picture:
        case ControlKind::Icon:
            return {};
    }
    return {};
}

// How many operable things the visible controls of a template make at least.
int operableCount(const ui::DialogTemplate& dialogTemplate) {
    int count = 0;
    for (const ui::ControlTemplate& control : dialogTemplate.controls) {
        if (ui::hasStyle(control.style, ui::Style::Hidden)) {
            continue;
        }
        switch (control.kind) {
            case ControlKind::IpAddress:
                count += 4;  // its fields
                break;
            case ControlKind::StaticText:
            case ControlKind::GroupBox:
            case ControlKind::Picture:
            case ControlKind::Icon:
            case ControlKind::TabControl:
                break;
            default:
                ++count;
        }
    }
    return count;
}

// Roles of the things a user operates.
bool isOperable(QAccessible::Role role) {
    static const std::set<QAccessible::Role> operable = {
        QAccessible::Button,   QAccessible::CheckBox, QAccessible::RadioButton, QAccessible::EditableText,
        QAccessible::ComboBox, QAccessible::SpinBox,  QAccessible::List,        QAccessible::Tree,
        QAccessible::Table,    QAccessible::PageTab,  QAccessible::Slider,      QAccessible::ButtonMenu};
    return operable.count(role) != 0;
}

// Visits every visible interface below root; the insides of lists, trees,
// tables and drop-down lists (rows, headers, the popup) are theirs to name.
void walk(QAccessibleInterface* root, const std::function<void(QAccessibleInterface&)>& visit) {
    for (int i = 0; i < root->childCount(); ++i) {
        QAccessibleInterface* child = root->child(i);
        if (child == nullptr || child->state().invisible) {
            continue;
        }
        visit(*child);
        const QAccessible::Role role = child->role();
        if (role != QAccessible::List && role != QAccessible::Tree && role != QAccessible::Table &&
            role != QAccessible::ComboBox) {
            walk(child, visit);
        }
    }
}

std::unique_ptr<ui::Dialog> build(const ui::DialogTemplate& dialogTemplate) {
    if (&dialogTemplate == &DipSwitchFormTemplate()) {
        return std::make_unique<CForm_DIPSW>();
    }
    return std::make_unique<ui::Dialog>(dialogTemplate);
}

TEST(DialogWalk, EveryControlHasTheRoleOfItsKindAndEveryOperableOneAName) {
    for (const NamedTemplate& entry : kTemplates) {
        SCOPED_TRACE(entry.name);
        const ui::DialogTemplate& dialogTemplate = entry.get();
        const std::unique_ptr<ui::Dialog> dialog = build(dialogTemplate);
        ASSERT_TRUE(dialog->Create(nullptr));
        dialog->window()->show();
        for (std::size_t i = 0; i < dialogTemplate.controls.size(); ++i) {
            const std::set<QAccessible::Role> roles = rolesOf(dialogTemplate.controls[i].kind);
            QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(dialog->controlAt(i));
            ASSERT_NE(iface, nullptr) << "control " << i;
            EXPECT_TRUE(roles.empty() || roles.count(iface->role()) != 0)
                << "control " << i << " (id " << dialogTemplate.controls[i].id << ") has role "
                << iface->role();
        }
        int operable = 0;
        walk(QAccessible::queryAccessibleInterface(dialog->window()), [&](QAccessibleInterface& iface) {
            if (!isOperable(iface.role())) {
                return;
            }
            ++operable;
            EXPECT_FALSE(iface.text(QAccessible::Name).trimmed().isEmpty())
                << "role " << iface.role() << " object " << iface.object()->metaObject()->className() << " "
                << iface.object()->objectName().toStdString();
        });
        EXPECT_GE(operable, operableCount(dialogTemplate));
        if (qEnvironmentVariableIsSet("TG_PRINT_ACCESSIBLE_TREE")) {
            // For people checking what a screen reader is told.
            std::function<void(QAccessibleInterface*, int)> print = [&](QAccessibleInterface* node,
                                                                        int depth) {
                for (int i = 0; i < node->childCount(); ++i) {
                    QAccessibleInterface* child = node->child(i);
                    if (child == nullptr || child->state().invisible) {
                        continue;
                    }
                    std::printf("%*s%d \"%s\" \"%s\"\n", 2 * depth, "", static_cast<int>(child->role()),
                                child->text(QAccessible::Name).toUtf8().constData(),
                                child->text(QAccessible::Description).toUtf8().constData());
                    print(child, depth + 1);
                }
            };
            std::printf("== %s\n", entry.name);
            print(QAccessible::queryAccessibleInterface(dialog->window()), 1);
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    RegisterFormTemplates();  // the DIP switch page is built by its id
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
