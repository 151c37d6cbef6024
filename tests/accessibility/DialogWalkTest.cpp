// SPDX-License-Identifier: Apache-2.0
// Every dialog of the remote panel and of the density sample, walked through
// the accessibility interfaces a screen reader reads: each control has the
// role of its kind, and every control a user can operate has a name. First
// each template on its own (the DIP switch page is its own class, which names
// its text box); then the windows as the programs show them against the
// simulated printer: the main window on each tab with its menu, toolbar, tab
// bar and status bar, the printer selection, the choice of what to send, the
// network address dialog, the version box, message boxes and densample.
#include "CDensampleDlg.h"
#include "CForm_DIPSW.h"
#include "CNetAddressDlg.h"
#include "CPanelApp.h"
#include "CPanelDlg.h"
#include "DensampleTemplates.h"
#include "DensityTransfer.h"
#include "FormTemplates.h"
#include "MainWindowResource.h"
#include "MainWindowResources.h"
#include "ModalDriver.h"
#include "NetAddressStore.h"
#include "PanelTemplates.h"
#include "TransferTemplates.h"
#include "resource.h"
#include "sim_process.h"
#include "temporary_directory.h"
#include "temporary_spool_root.h"
#include "ui/Dialog.h"
#include "ui/MessageBox.h"
#include "ui/UiScript.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QDialog>
#include <QRadioButton>
#include <QTabBar>
#include <QTest>
#include <QToolBar>
#include <QTreeWidget>

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <string>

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

// Roles that tell a screen reader nothing about what a control is.
bool isGeneric(QAccessible::Role role) {
    static const std::set<QAccessible::Role> generic = {
        QAccessible::NoRole,   QAccessible::Client,      QAccessible::Pane,   QAccessible::Window,
        QAccessible::Grouping, QAccessible::LayeredPane, QAccessible::Border, QAccessible::Whitespace};
    return generic.count(role) != 0;
}

// What a screen reader meets in a shown window: every control the user can
// reach with the keyboard or the mouse has a role of its own and a name
// (a control that hands its focus to another is that other one); radio
// buttons, toolbars and status bars are announced as such; every operable
// thing in the accessibility tree (tabs, toolbar buttons) has a name.
void expectSpoken(QWidget& window, const std::string& where) {
    SCOPED_TRACE(where);
    ASSERT_TRUE(window.isVisible());
    int reachable = 0;
    for (QWidget* widget : window.findChildren<QWidget*>()) {
        if (!widget->isVisibleTo(&window) || widget->isWindow()) {
            continue;
        }
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(widget);
        ASSERT_NE(iface, nullptr);
        const std::string what =
            std::string(widget->metaObject()->className()) + " " + widget->objectName().toStdString();
        if (qobject_cast<QRadioButton*>(widget) != nullptr) {
            EXPECT_EQ(iface->role(), QAccessible::RadioButton) << what;
        } else if (qobject_cast<QToolBar*>(widget) != nullptr) {
            EXPECT_EQ(iface->role(), QAccessible::ToolBar) << what;
        } else if (widget->inherits("ui::StatusBarWidget")) {
            EXPECT_EQ(iface->role(), QAccessible::StatusBar) << what;
        }
        const bool reached = (widget->focusPolicy() != Qt::NoFocus && widget->focusProxy() == nullptr) ||
                             qobject_cast<QAbstractButton*>(widget) != nullptr;
        if (!reached) {
            continue;
        }
        ++reachable;
        EXPECT_FALSE(isGeneric(iface->role())) << what << " has role " << iface->role();
        EXPECT_FALSE(iface->text(QAccessible::Name).trimmed().isEmpty())
            << what << " (role " << iface->role() << ") has no name";
    }
    EXPECT_GT(reachable, 0);
    walk(QAccessible::queryAccessibleInterface(&window), [&](QAccessibleInterface& iface) {
        if (isOperable(iface.role())) {
            EXPECT_FALSE(iface.text(QAccessible::Name).trimmed().isEmpty())
                << "role " << iface.role() << " in " << iface.object()->metaObject()->className();
        }
    });
}

// Shows a modal dialog the script hands over, walks it and closes it with
// its Cancel button, or OK where that is its only one.
std::function<void(ui::Dialog&)> walkAndCancel(const std::string& where) {
    return [where](ui::Dialog& dialog) {
        dialog.window()->show();
        expectSpoken(*dialog.window(), where);
        for (const int id : {ui::IDCANCEL, ui::IDOK}) {
            if (auto* button = dialog.GetDlgItemAs<QAbstractButton>(id)) {
                button->click();
                return;
            }
        }
        dialog.EndDialog(ui::IDCANCEL);
    };
}

constexpr const char* kPanelPrinter = "KVT Tagstamper T410";

// The panel's printer and densample's on the simulated printer, the panel's
// network printer on its socket, and an address stored in the current folder.
class WindowWalk : public ::testing::Test {
protected:
    WindowWalk() {
        m_spool.AddPort("USB001", "USB の仮想プリンタ ポート", "unix:" + m_sim.devicePath());
        m_spool.AddPort("IP_127.0.0.1", "標準の TCP/IP ポート",
                        "tcp:127.0.0.1:" + std::to_string(m_sim.port()));
        m_spool.AddPrinter(kPanelPrinter, "KVT Tagstamper T4103", "USB001");
        m_spool.AddPrinter(std::string(kPanelPrinter) + " 出荷", "KVT Tagstamper T4103", "IP_127.0.0.1");
        m_spool.AddPrinter(kDensamplePrinter, "KVT Tagstamper T4103", "USB001");
        std::filesystem::current_path(m_folder.path());
        NetAddressStore().Write({{127, 0, 0, 1}, static_cast<std::uint16_t>(m_sim.port())});
    }
    ~WindowWalk() override { std::filesystem::current_path(m_startFolder); }

    const std::filesystem::path m_startFolder = std::filesystem::current_path();
    tgtest::TemporaryDirectory m_folder;
    tgtest::SimProcess m_sim{{"--device", "unix:" + (m_folder.path() / "device").string()}};
    tgtest::SpoolRoot m_spool;
    ui::UiScript m_script{[](const std::string& message) {
        ADD_FAILURE() << message;
    }};
};

TEST_F(WindowWalk, EveryWindowOfThePanelNamesEachControlWithItsRole) {
    m_script.expectModal(IDD_SELECT_PRINTER, [](ui::Dialog& choice) {
        choice.window()->show();
        expectSpoken(*choice.window(), "printer selection");
        auto* list = choice.GetDlgItemAs<QTreeWidget>(IDC_PRINTER_LIST);
        const QList<QTreeWidgetItem*> rows =
            list->findItems(QString::fromUtf8(kPanelPrinter), Qt::MatchExactly);
        ASSERT_EQ(rows.size(), 1);
        list->setCurrentItem(rows.front());
        choice.GetDlgItemAs<QAbstractButton>(ui::IDOK)->click();
    });
    m_script.expectModal<CPanelDlg>(IDD_PANEL, [this](CPanelDlg& dlg) {
        dlg.window()->show();
        for (int tab = 0; tab < CPanelDlg::kTabCount; ++tab) {
            dlg.ShowTab(tab);
            expectSpoken(*dlg.window(), "main window, tab " + std::to_string(tab));
        }
        // The bars are there to be checked.
        const QList<QWidget*> parts = dlg.window()->findChildren<QWidget*>();
        EXPECT_TRUE(std::any_of(parts.begin(), parts.end(), [](QWidget* part) {
            return QAccessible::queryAccessibleInterface(part)->role() == QAccessible::StatusBar;
        }));
        EXPECT_NE(dlg.window()->findChild<QToolBar*>(), nullptr);
        m_script.expectModal(IDD_SEND_SELECT, walkAndCancel("choice of what to send"));
        dlg.OnSend();
        m_script.expectModal(IDD_ABOUTBOX, walkAndCancel("version box"));
        dlg.OnAppAbout();
        dlg.OnAppExit();
    });
    CPanelApp app(*qApp, "tgpanel-walk-" + std::to_string(::getpid()));
    app.InitInstance();
    EXPECT_EQ(m_script.shownDialogs(),
              (std::vector<int>{IDD_SELECT_PRINTER, IDD_PANEL, IDD_SEND_SELECT, IDD_ABOUTBOX}));
    app.ExitInstance();

    m_script.expectModal(IDD_NET_ADDRESS, walkAndCancel("network address"));
    CNetAddressDlg address;
    address.DoModal();
}

TEST_F(WindowWalk, DensampleNamesEachControlWithItsRole) {
    RegisterDensampleTemplates();  // its window's id is the panel's main window's too
    m_script.expectModal(DensampleTemplate().id, walkAndCancel("densample"));
    CDensampleDlg dialog;
    dialog.DoModal();
}

// Real boxes, outside any script: their buttons are named with their keys.
TEST(MessageBoxWalk, EveryButtonOfABoxIsNamed) {
    for (const unsigned style : {ui::MB_OK, ui::MB_OKCANCEL, ui::MB_YESNOCANCEL, ui::MB_YESNO,
                                 ui::MB_ABORTRETRYIGNORE, ui::MB_RETRYCANCEL}) {
        const auto driver = onNextModal([style](QWidget& box) {
            expectSpoken(box, "message box " + std::to_string(style));
            qobject_cast<QDialog*>(&box)->done(0);
        });
        ui::MessageBox("設定値を保存しますか？", "リモートパネル", style | ui::MB_ICONQUESTION);
    }
}

}  // namespace

int main(int argc, char** argv) {
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    // The single-instance lock of the panel run here goes to a folder of this
    // run's own.
    const tgtest::TemporaryDirectory runtime;
    ::setenv("XDG_RUNTIME_DIR", runtime.path().c_str(), 1);
    QApplication application(argc, argv);
    RegisterFormTemplates();  // the DIP switch page is built by its id
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
