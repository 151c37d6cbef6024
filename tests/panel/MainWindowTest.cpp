// SPDX-License-Identifier: Apache-2.0
// The main window run by the application object against the simulated
// printer and the real link library: start-up over the spooler and the
// network, the enabling rules, the command table, the exit questions, the
// close box, the keys, the guest check, a second copy and the help.
#include "CAboutDlg.h"
#include "CPanelApp.h"
#include "CPanelDlg.h"
#include "CReadFailDlg.h"
#include "FileContent.h"
#include "MainWindowMessages.h"
#include "MainWindowResource.h"
#include "PanelMessages.h"
#include "ScopedCurrentDirectory.h"
#include "TransferMessages.h"
#include "account.h"
#include "os_version.h"
#include "resource.h"
#include "sim_process.h"
#include "spool/admin.h"
#include "temporary_directory.h"
#include "temporary_spool_root.h"
#include "ui/DialogResult.h"
#include "ui/HelpWindow.h"
#include "ui/IpAddressControl.h"
#include "ui/ProcessExit.h"
#include "ui/UiScript.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenuBar>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>

namespace {

// The spooler name of the printer that most tests add; the status bar and title texts expected
// below are built from it.
constexpr const char* kPrinter = "KVT Tagstamper T410";

using Drive = std::function<void(CPanelDlg&)>;

// Members are built in declaration order: m_sim takes its device path from m_folder, so m_folder
// must stay first. m_app is last and takes a lock name unique to the test and process.
class MainWindow : public ::testing::Test {
protected:
    MainWindow() {
        // Two spooler ports: USB001 leads to the simulator's unix socket, and the IP port leads to
        // its TCP port. AddPrinter in each test names one of them.
        m_spool.AddPort("USB001", "USB の仮想プリンタ ポート", "unix:" + m_sim.devicePath());
        m_spool.AddPort("IP_127.0.0.1", "標準の TCP/IP ポート",
                        "tcp:127.0.0.1:" + std::to_string(m_sim.port()));
    }

    // Runs the program's start-up; drive gets the main window once it would
    // be shown and must end it (or leave it for the test to find ended).
    // Returns InitInstance's result.
    bool Run(Drive drive) {
        // Run({}) registers no main-window expectation, for tests where start-up must end before
        // the main window would appear.
        if (drive) {
            m_script.expectModal<CPanelDlg>(IDD_PANEL, std::move(drive));
        }
        // The tests expect false when the main window was shown and then ended; a fatal start-up
        // throws ui::ProcessExit from here instead.
        return m_app.InitInstance();
    }

    void Expect(std::string_view text, int answer = ui::IDOK) {
        m_script.expectMessage(std::string(text), answer);
    }

    // An ASSERT inside a helper returns only from the helper, but the failure is still recorded
    // against the test.
    void Control(const std::string& line) { ASSERT_EQ(m_sim.control(line), "ok") << line; }

    // A name of its own for the single-instance lock: test programs run side
    // by side.
    static std::string InstanceName() {
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        // The test name and process id keep locks apart across tests and parallel programs;
        // ASecondCopyEndsWithoutAWindow reuses this same name on purpose to hit the lock.
        return std::string("tgpanel-test-") + test->name() + "-" + std::to_string(::getpid());
    }

    tgtest::TemporaryDirectory m_folder;
    tgtest::SimProcess m_sim{{"--device", "unix:" + (m_folder.path() / "device").string()}};
    tgtest::SpoolRoot m_spool;
    // Any dialog or message that the script did not expect is reported as a test failure.
    ui::UiScript m_script{[](const std::string& message) {
        ADD_FAILURE() << message;
    }};
    // Dereferences qApp, so a QApplication must already exist when the fixture is built.
    CPanelApp m_app{*qApp, InstanceName()};
};

QAction* MenuItem(CPanelDlg& dlg, int id) {
    return dlg.m_menu.action(id);
}

// Clicks the radio button of the first parameter that is not selected, so
// the current image differs from both references.
void ChangeOneParameter(CPanelDlg& dlg) {
    // Page 0 is the first form. The loop has no bound of its own: it ends either at the first
    // unchecked radio button or at the null that ends the controls.
    ui::Dialog* page = dlg.m_forms.Page(0);
    for (std::size_t i = 0;; ++i) {
        QWidget* control = page->controlAt(i);
        ASSERT_NE(control, nullptr) << "no radio button left to change";
        if (auto* radio = qobject_cast<QRadioButton*>(control); radio != nullptr && !radio->isChecked()) {
            radio->click();
            return;
        }
    }
}

// The socket port edit of the network form.
QLineEdit* PortEdit(CPanelDlg& dlg) {
    // Page 3 is the network form; the first QLineEdit on it is taken as the port edit, and null is
    // returned if it has none.
    ui::Dialog* page = dlg.m_forms.Page(3);
    for (std::size_t i = 0; page->controlAt(i) != nullptr; ++i) {
        if (auto* edit = qobject_cast<QLineEdit*>(page->controlAt(i))) {
            return edit;
        }
    }
    return nullptr;
}

}  // namespace

TEST_F(MainWindow, OneSpoolerPrinterStartsWithoutAnyDialogAndTheBarsFilled) {
    m_spool.AddPrinter(kPrinter, "KVT Tagstamper T4103", "USB001");
    EXPECT_FALSE(Run([](CPanelDlg& dlg) {
        EXPECT_EQ(dlg.m_statusBar.GetText(0), "プリンタ名： KVT Tagstamper T410");
        EXPECT_EQ(dlg.m_statusBar.GetText(1), "接続先： USB001");
        // The first pane ends at three fifths of the bar, with integer division: a width of 803
        // gives 803 / 5 * 3 = 480, so the pane's right edge is 479.
        EXPECT_EQ(dlg.m_statusBar.GetRect(0).right() + 1, dlg.m_statusBar.width() / 5 * 3);
        // The printer's settings are in all three images, and shown.
        EXPECT_NE(dlg.m_images.m_imageCurrent, SettingsImage());
        EXPECT_EQ(dlg.m_images.m_imageCurrent, dlg.m_images.m_imagePrinter);
        EXPECT_EQ(dlg.m_images.m_imageCurrent, dlg.m_images.m_imageSaved);
        // Enabling: one printer grays the choice; send and help are enabled.
        EXPECT_FALSE(dlg.m_menu.IsMenuItemEnabled(ID_SELECT_PRINTER));
        EXPECT_FALSE(dlg.m_toolBar.IsButtonEnabled(ID_TB_SELECT_PRINTER));
        EXPECT_TRUE(dlg.m_menu.IsMenuItemEnabled(ID_SEND));
        EXPECT_TRUE(dlg.m_toolBar.IsButtonEnabled(ID_TB_SEND));
        EXPECT_TRUE(dlg.m_menu.IsMenuItemEnabled(ID_HELP_CONTENTS));
        auto* tabs = dlg.GetDlgItemAs<QTabWidget>(IDC_TAB);
        ASSERT_EQ(tabs->count(), 5);
        EXPECT_EQ(tabs->tabText(2), QStringLiteral("微調整設定  "));
        EXPECT_FALSE(tabs->tabIcon(4).isNull());
        // All five tabs fit the row: no scroll arrows.
        EXPECT_LE(tabs->tabBar()->sizeHint().width(), tabs->width());
        EXPECT_EQ(dlg.window()->windowTitle(), QStringLiteral("KVT Tagstamper T410 リモートパネル"));
        // Settings that the forms show as read: exit asks nothing.
        dlg.OnAppExit();
    }));
    // A single printer skips the selection dialog: only the main window appears, and no message
    // box.
    EXPECT_EQ(m_script.shownDialogs(), std::vector<int>{IDD_PANEL});
    EXPECT_TRUE(m_script.shownMessages().empty());
    EXPECT_EQ(m_app.ExitInstance(), 0);
}

TEST_F(MainWindow, OneNetworkPrinterAsksForItsAddressOnly) {
    m_spool.AddPrinter(kPrinter, "KVT Tagstamper T4103", "IP_127.0.0.1");
    const int port = m_sim.port();
    // An empty folder as the working directory, so no stored address is found and the no-address
    // message appears.
    const paneltest::ScopedCurrentDirectory here(m_folder.path());
    Expect(kMsgNoAddressStore);  // no address stored yet in this folder
    m_script.expectModal(IDD_NET_ADDRESS, [port](ui::Dialog& dlg) {
        // The address dialog is filled with the simulator's loopback address and its port, taken
        // before the run.
        dlg.GetDlgItemAs<ui::IpAddressControl>(IDC_NET_IP_ADDRESS)->SetAddress({127, 0, 0, 1});
        dlg.SetDlgItemText(IDC_NET_PORT_NUMBER, std::to_string(port));
        dlg.GetDlgItemAs<QPushButton>(ui::IDOK)->click();
    });
    Run([](CPanelDlg& dlg) {
        EXPECT_EQ(dlg.m_statusBar.GetText(1), "接続先： IP_127.0.0.1");
        EXPECT_EQ(dlg.m_selectPrinter.m_connectionKind, kConnectionNetwork);
        EXPECT_EQ(dlg.m_images.m_imageCurrent, dlg.m_images.m_imagePrinter);
        dlg.OnAppExit();
    });
    EXPECT_EQ(m_script.shownDialogs(), (std::vector<int>{IDD_NET_ADDRESS, IDD_PANEL}));
}

// Two printers force the selection dialog; Cancel there ends start-up, so Run returns false and no
// panel is shown.
TEST_F(MainWindow, CancelAtTheFirstSelectionShowsNoMainWindow) {
    m_spool.AddPrinter("T410 A", "KVT Tagstamper T4103", "USB001");
    m_spool.AddPrinter("T410 B", "KVT Tagstamper T4103", "USB001");
    m_script.expectModal(IDD_SELECT_PRINTER,
                         [](ui::Dialog& dlg) { dlg.GetDlgItemAs<QPushButton>(ui::IDCANCEL)->click(); });
    EXPECT_FALSE(Run({}));
    EXPECT_EQ(m_script.shownDialogs(), std::vector<int>{IDD_SELECT_PRINTER});
}

TEST_F(MainWindow, NoPrinterEndsWithStatus1) {
    Expect(kMsgNoPrinter);
    // The no-printer message ends the process: InitInstance throws ui::ProcessExit, and the script
    // records status 1.
    EXPECT_THROW(Run({}), ui::ProcessExit);
    EXPECT_EQ(m_script.exitStatus(), 1);
}

TEST_F(MainWindow, StartUpReadFailureOutcomes) {
    m_spool.AddPrinter(kPrinter, "KVT Tagstamper T4103", "USB001");
    // The simulator stops answering, so the start-up read fails and the read-failure dialog
    // appears.
    Control("fault no-answer");
    // Retry while the printer is silent, then it answers.
    m_script.expectModal<CReadFailDlg>(IDD_READ_FAIL, [this](CReadFailDlg& dlg) {
        // The fault is cleared before the button is pressed; the known DIP switch state checked
        // below shows that a successful read followed the Cancel.
        Control("fault none");
        dlg.GetDlgItemAs<QPushButton>(ui::IDCANCEL)->click();
    });
    Run([](CPanelDlg& dlg) {
        EXPECT_EQ(
            dlg.m_images.m_imageCurrent.Param(TG_dipSwitch1) == SettingsImageSet::kUnknownDipSwitchState,
            false);
        dlg.OnAppExit();
    });
    EXPECT_TRUE(m_script.shownMessages().empty());  // no success message during start-up
}

// OK on the read-failure dialog takes the factory settings: the factory message appears, and every
// DIP switch stays in the unknown state.
TEST_F(MainWindow, StartUpReadFailureWithFactorySettingsReportsNoChangeAtExit) {
    m_spool.AddPrinter(kPrinter, "KVT Tagstamper T4103", "USB001");
    Control("fault no-answer");
    m_script.expectModal<CReadFailDlg>(
        IDD_READ_FAIL, [](CReadFailDlg& dlg) { dlg.GetDlgItemAs<QPushButton>(ui::IDOK)->click(); });
    Expect(kMsgShowingFactory);
    Run([](CPanelDlg& dlg) {
        for (int element = TG_dipSwitch1; element <= TG_dipSwitch10; ++element) {
            EXPECT_EQ(dlg.m_images.m_imageCurrent.Param(element), SettingsImageSet::kUnknownDipSwitchState);
        }
        dlg.OnAppExit();  // no question: the forms show the factory settings as they are
        // The window's result is IDOK only once it has ended, so this proves the exit asked
        // nothing and closed.
        EXPECT_EQ(dlg.window()->result(), ui::IDOK);
    });
}

TEST_F(MainWindow, StartUpReadFailureWithQuitShowsNoMainWindow) {
    m_spool.AddPrinter(kPrinter, "KVT Tagstamper T4103", "USB001");
    Control("fault no-answer");
    // The quit button gives the quitting message, and start-up returns false without showing the
    // main window.
    m_script.expectModal<CReadFailDlg>(
        IDD_READ_FAIL, [](CReadFailDlg& dlg) { dlg.GetDlgItemAs<QPushButton>(IDC_READ_FAIL_QUIT)->click(); });
    Expect(kMsgQuitting);
    EXPECT_FALSE(Run({}));
    EXPECT_EQ(m_script.shownDialogs(), std::vector<int>{IDD_READ_FAIL});
}

TEST_F(MainWindow, ExitQuestionsOnTheMenuAndTheCloseBox) {
    struct Case {
        const char* how;
        int sendAnswer;
        int saveAnswer;  // 0: not asked
        bool closes;
    };
    // The cases run in order on one window: each case that does not close leaves the window for
    // the next, and the first that closes returns from the drive.
    const Case cases[] = {
        {"menu", ui::IDCANCEL, 0, false},
        {"close box", ui::IDNO, ui::IDCANCEL, false},
        {"Alt+F4", ui::IDCANCEL, 0, false},
        {"menu", ui::IDNO, ui::IDNO, true},
        {"close box", ui::IDNO, ui::IDYES, true},
        {"menu", ui::IDYES, ui::IDNO, true},  // the send is cancelled; the save question follows
    };
    m_spool.AddPrinter(kPrinter, "KVT Tagstamper T4103", "USB001");
    // The second printer makes the selection dialog appear at start-up; its OK keeps the
    // preselected first printer.
    m_spool.AddPrinter("T410 B", "KVT Tagstamper T4103", "USB001");
    m_script.expectModal<CSelectPrinterDlg>(IDD_SELECT_PRINTER, [](CSelectPrinterDlg& dlg) {
        dlg.GetDlgItemAs<QPushButton>(ui::IDOK)->click();  // the first row is preselected
    });
    Run([&](CPanelDlg& dlg) {
        // One changed parameter makes the exit ask whether to send the settings first.
        ChangeOneParameter(dlg);
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.how) + " " + std::to_string(c.sendAnswer) + " " +
                         std::to_string(c.saveAnswer));
            // Each case sets its expected questions on a script of its own, separate from the
            // fixture's.
            ui::UiScript script([](const std::string& message) { ADD_FAILURE() << message; });
            script.expectMessage(std::string(kMsgSendBeforeExit), c.sendAnswer);
            if (c.sendAnswer == ui::IDYES) {
                // Answering yes to the send question opens the send choice, which is cancelled
                // here.
                script.expectModal(IDD_SEND_SELECT, [](ui::Dialog& choice) {
                    choice.GetDlgItemAs<QPushButton>(ui::IDCANCEL)->click();
                });
            }
            if (c.saveAnswer != 0) {
                script.expectMessage(std::string(kMsgSaveBeforeExit), c.saveAnswer);
            }
            if (c.saveAnswer == ui::IDYES) {
                script.expectFileDialog(std::nullopt);  // a cancelled save closes all the same
            }
            // The same exit is reached through three ways: the menu command, Alt+F4 and the
            // window's close.
            if (std::string(c.how) == "menu") {
                MenuItem(dlg, ID_APP_EXIT)->trigger();
            } else if (std::string(c.how) == "Alt+F4") {
                QTest::keyClick(dlg.window(), Qt::Key_F4, Qt::AltModifier);
            } else {
                dlg.window()->close();
            }
            if (c.closes) {
                EXPECT_EQ(dlg.window()->result(), ui::IDOK);
                return;  // the window has ended
            }
        }
    });
}

TEST_F(MainWindow, EnterAndEscDoNothing) {
    m_spool.AddPrinter(kPrinter, "KVT Tagstamper T4103", "USB001");
    Run([](CPanelDlg& dlg) {
        QTest::keyClick(dlg.window(), Qt::Key_Escape);
        QTest::keyClick(dlg.window(), Qt::Key_Return);
        // Escape is also sent to the window of the first form page, which must not end the panel
        // either.
        QTest::keyClick(dlg.m_forms.Page(0)->window(), Qt::Key_Escape);
        dlg.OnAppExit();
        EXPECT_EQ(dlg.window()->result(), ui::IDOK);  // ended only by the exit command
    });
}

TEST_F(MainWindow, CtrlCInThePortEditRunsThePrinterChoice) {
    m_spool.AddPrinter(kPrinter, "KVT Tagstamper T4103", "USB001");
    m_spool.AddPrinter("T410 B", "KVT Tagstamper T4103", "USB001");
    m_script.expectModal(IDD_SELECT_PRINTER,
                         [](ui::Dialog& dlg) { dlg.GetDlgItemAs<QPushButton>(ui::IDOK)->click(); });
    Run([this](CPanelDlg& dlg) {
        EXPECT_TRUE(dlg.m_menu.IsMenuItemEnabled(ID_SELECT_PRINTER));
        EXPECT_TRUE(dlg.m_toolBar.IsButtonEnabled(ID_TB_SELECT_PRINTER));
        // Tab 3 is shown so that the port edit is visible and can take the key.
        dlg.ShowTab(3);
        QLineEdit* port = PortEdit(dlg);
        ASSERT_NE(port, nullptr);
        // The edit must belong to the main window, so that Ctrl+C typed in it reaches the main
        // window's shortcut.
        ASSERT_EQ(port->window(), dlg.window());
        // Cancelled later: printer, status texts and settings stay.
        ui::UiScript script([](const std::string& message) { ADD_FAILURE() << message; });
        script.expectModal(IDD_SELECT_PRINTER, [](ui::Dialog& choice) {
            choice.GetDlgItemAs<QPushButton>(ui::IDCANCEL)->click();
        });
        // The image is copied before the choice, to show that cancelling leaves the settings
        // untouched.
        const SettingsImage before = dlg.m_images.m_imageCurrent;
        QTest::keyClick(port, Qt::Key_C, Qt::ControlModifier);
        EXPECT_EQ(script.shownDialogs(), std::vector<int>{IDD_SELECT_PRINTER});
        EXPECT_EQ(dlg.m_printerName, kPrinter);
        EXPECT_EQ(dlg.m_statusBar.GetText(0), "プリンタ名： KVT Tagstamper T410");
        EXPECT_EQ(dlg.m_images.m_imageCurrent, before);
        dlg.OnAppExit();
    });
}

TEST_F(MainWindow, ChoiceGivenUpKeepsTheCurrentPrintersConnection) {
    // The spooler printer is current; the network printer is chosen, its
    // address dialog cancelled, then the whole choice. The send still goes to
    // the current printer, not to a network target.
    m_spool.AddPrinter(kPrinter, "KVT Tagstamper T4103", "USB001");
    // The second printer, on the IP port, is row 1 of the list in the selection dialog.
    m_spool.AddPrinter("T410 LAN", "KVT Tagstamper T4103", "IP_127.0.0.1");
    // An empty working folder, so no address is stored and the no-address message comes before the
    // address dialog.
    const paneltest::ScopedCurrentDirectory here(m_folder.path());
    m_script.expectModal(IDD_SELECT_PRINTER,
                         [](ui::Dialog& dlg) { dlg.GetDlgItemAs<QPushButton>(ui::IDOK)->click(); });
    Run([](CPanelDlg& dlg) {
        ASSERT_EQ(dlg.m_selectPrinter.m_connectionKind, kConnectionUsbPort);
        ui::UiScript script([](const std::string& message) { ADD_FAILURE() << message; });
        script.expectModal(IDD_SELECT_PRINTER, [](ui::Dialog& choice) {
            auto* list = choice.GetDlgItemAs<QTreeWidget>(IDC_PRINTER_LIST);
            list->setCurrentItem(list->topLevelItem(1));
            // Inside the selection dialog, OK runs the no-address message and the address dialog,
            // which is cancelled; the Cancel on the next line then gives up the whole choice.
            choice.GetDlgItemAs<QPushButton>(ui::IDOK)->click();  // the address dialog: cancelled
            choice.GetDlgItemAs<QPushButton>(ui::IDCANCEL)->click();
        });
        script.expectMessage(std::string(kMsgNoAddressStore), ui::IDOK);
        script.expectModal(IDD_NET_ADDRESS, [](ui::Dialog& address) {
            address.GetDlgItemAs<QPushButton>(ui::IDCANCEL)->click();
        });
        MenuItem(dlg, ID_SELECT_PRINTER)->trigger();
        EXPECT_EQ(script.shownDialogs(), (std::vector<int>{IDD_SELECT_PRINTER, IDD_NET_ADDRESS}));
        EXPECT_EQ(dlg.m_statusBar.GetText(0), "プリンタ名： KVT Tagstamper T410");

        script.expectModal(IDD_SEND_SELECT,
                           [](ui::Dialog& choice) { choice.GetDlgItemAs<QPushButton>(ui::IDOK)->click(); });
        script.expectMessage(std::string(kMsgSentParam), ui::IDOK);
        // OnSend returns 0 here, with the sent-settings message, so the send went through the
        // spooler printer's connection.
        EXPECT_EQ(dlg.OnSend(), 0);
        EXPECT_EQ(dlg.m_selectPrinter.m_connectionKind, kConnectionUsbPort);
        dlg.OnAppExit();
    });
}

// Each row gives a command, its Ctrl key and its tab. Before the key is pressed, another tab is
// shown (4 for tab 0, else 0), so the key must really switch the tab.
TEST_F(MainWindow, MenuKeysAndButtonsRunTheSameCommands) {
    m_spool.AddPrinter(kPrinter, "KVT Tagstamper T4103", "USB001");
    Run([](CPanelDlg& dlg) {
        auto* tabs = dlg.GetDlgItemAs<QTabWidget>(IDC_TAB);
        const struct {
            int command;
            Qt::Key key;
            int tab;
        } tabCommands[] = {{ID_SHOW_PARAM2, Qt::Key_Q, 1},
                           {ID_SHOW_ADJUST, Qt::Key_K, 2},
                           {ID_SHOW_IP, Qt::Key_A, 3},
                           {ID_SHOW_DIPSW, Qt::Key_G, 4},
                           {ID_SHOW_PARAM, Qt::Key_P, 0}};
        for (const auto& c : tabCommands) {
            MenuItem(dlg, c.command)->trigger();
            EXPECT_EQ(tabs->currentIndex(), c.tab);
            EXPECT_TRUE(
                dlg.m_forms.Page(static_cast<std::size_t>(c.tab))->window()->isVisibleTo(dlg.window()));
            dlg.ShowTab(c.tab == 0 ? 4 : 0);
            QTest::keyClick(dlg.window(), c.key, Qt::ControlModifier);
            EXPECT_EQ(tabs->currentIndex(), c.tab);
        }
        // Factory settings from the menu, the key and the button: the same question.
        ui::UiScript script([](const std::string& message) { ADD_FAILURE() << message; });
        // Three cancelled answers are queued, one for each of the three ways to ask for the
        // factory settings.
        for (int i = 0; i < 3; ++i) {
            script.expectMessage(std::string(kMsgAskFactory), ui::IDCANCEL);
        }
        MenuItem(dlg, ID_FACTORY)->trigger();
        QTest::keyClick(dlg.window(), Qt::Key_I, Qt::ControlModifier);
        qobject_cast<QToolButton*>(dlg.m_toolBar.buttonWidget(ID_TB_FACTORY))->click();
        // The version box.
        script.expectModal<CAboutDlg>(
            IDD_ABOUTBOX, [](CAboutDlg& about) { about.GetDlgItemAs<QPushButton>(ui::IDOK)->click(); });
        MenuItem(dlg, ID_APP_ABOUT)->trigger();
        // The tool tips.
        EXPECT_EQ(dlg.m_toolBar.toolTipText(ID_TB_SEND), QStringLiteral("設定値をプリンタへ送信"));
        EXPECT_EQ(dlg.m_toolBar.toolTipText(2007), QString());
        // Help: F1 opens the user guide beside the program.
        QTest::keyClick(dlg.window(), Qt::Key_F1);
        ASSERT_NE(ui::helpWindow(), nullptr);
        EXPECT_EQ(ui::helpWindow()->windowTitle(),
                  QStringLiteral("KVT Tagstamper T410 リモートパネル ヘルプ"));
        ui::helpWindow()->close();
        dlg.OnAppExit();
    });
}

TEST_F(MainWindow, GuestIsRefusedOnVersion6Only) {
    m_spool.AddPrinter(kPrinter, "KVT Tagstamper T4103", "USB001");
    // The guest user stays reported for both runs; only the reported OS version changes between
    // them.
    const account::ScopedReportedUser guest(account::kOverflowUid, std::string(account::kGuestUserName));
    {
        const osversion::ScopedReportedVersion vista({6, 0, 6000, osversion::VER_PLATFORM_WIN32_NT});
        // Version 6.0 refuses the guest with the no-right message, and the process ends with
        // status 1.
        Expect(kMsgNoRight);
        EXPECT_THROW(Run({}), ui::ProcessExit);
        EXPECT_EQ(m_script.exitStatus(), 1);
    }
    // The refused run ended the process; the next one starts afresh.
    const osversion::ScopedReportedVersion xp({5, 1, 2600, osversion::VER_PLATFORM_WIN32_NT});
    // A new application object with a different lock name runs start-up again under version 5.1,
    // where the guest reaches the main window.
    CPanelApp next(*qApp, InstanceName() + "-next");
    m_script.expectModal<CPanelDlg>(IDD_PANEL, [](CPanelDlg& dlg) { dlg.OnAppExit(); });
    next.InitInstance();
    EXPECT_EQ(m_script.shownDialogs(), std::vector<int>{IDD_PANEL});
}

TEST_F(MainWindow, ASecondCopyEndsWithoutAWindow) {
    m_spool.AddPrinter(kPrinter, "KVT Tagstamper T4103", "USB001");
    Run([](CPanelDlg& dlg) {
        // The same lock name is used while the first copy is still running, so this copy ends at
        // once without a main window.
        CPanelApp second(*qApp, InstanceName());
        EXPECT_FALSE(second.InitInstance());
        EXPECT_EQ(second.MainWindow(), nullptr);
        dlg.OnAppExit();
    });
    EXPECT_EQ(m_script.shownDialogs(), std::vector<int>{IDD_PANEL});
    // Once the first copy has ended, another one runs.
    CPanelApp third(*qApp, InstanceName());
    m_script.expectModal<CPanelDlg>(IDD_PANEL, [](CPanelDlg& dlg) { dlg.OnAppExit(); });
    EXPECT_FALSE(third.InitInstance());
}

TEST(PanelCommandLine, RegistrationAndComponentWordsEndAtOnceWithStatus0) {
    // An empty spool root: a panel that started anyway would stop at the
    // "no printer" message and never end.
    tgtest::TemporaryDirectory root;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The spool root points to an empty folder, and the offscreen platform lets the panel run
    // without a display.
    environment.insert("TGSPOOL_ROOT", QString::fromStdString(root.path().string()));
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    for (const char* word : {"/RegServer", "-unregserver", "-Embedding", "/AUTOMATION"}) {
        SCOPED_TRACE(word);
        QProcess panel;
        panel.setProcessEnvironment(environment);
        panel.start(QCoreApplication::applicationDirPath() + "/tgpanel", {QString::fromUtf8(word)});
        // A panel that does not end within 10 s is killed and reaped, the failure is recorded, and
        // the loop goes on with the next word.
        if (!panel.waitForFinished(10000)) {
            panel.kill();
            panel.waitForFinished(5000);
            ADD_FAILURE() << "tgpanel did not end";
            continue;
        }
        EXPECT_EQ(panel.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(panel.exitCode(), 0);
    }
}

TEST_F(MainWindow, SettingsFileSavedFromTheMenuLoadsBackIntoTheForms) {
    m_spool.AddPrinter(kPrinter, "KVT Tagstamper T4103", "USB001");
    const paneltest::ScopedCurrentDirectory here(m_folder.path());
    const std::string file = (m_folder.path() / "label.dat").string();
    Run([&](CPanelDlg& dlg) {
        const SettingsImage fromPrinter = dlg.m_images.m_imageCurrent;
        auto* tabs = dlg.GetDlgItemAs<QTabWidget>(IDC_TAB);
        ui::UiScript script([](const std::string& message) { ADD_FAILURE() << message; });
        // Ctrl+S opens the file dialog, which returns the path given here.
        script.expectFileDialog(file);
        QTest::keyClick(dlg.window(), Qt::Key_S, Qt::ControlModifier);
        ASSERT_TRUE(std::filesystem::exists(file));

        // Changed in a form, then read back from the file: the forms show the
        // printer's settings again.
        ChangeOneParameter(dlg);
        // Tab 2 is shown before the open, to prove that loading a file switches the view back to
        // the first tab.
        dlg.ShowTab(2);
        // The changed form makes the open ask first whether to discard the changes; yes lets the
        // load go on.
        script.expectMessage(std::string(kMsgDiscardChanges), ui::IDYES);
        script.expectFileDialog(file);
        MenuItem(dlg, ID_FILE_OPEN)->trigger();
        EXPECT_EQ(tabs->currentIndex(), 0);
        // The forms are collected into the current image before it is compared with the settings
        // read from the printer.
        dlg.CollectImage(false);
        EXPECT_EQ(dlg.m_images.m_imageCurrent, fromPrinter);

        // Changed and saved: the exit asks only about the printer.
        ChangeOneParameter(dlg);
        script.expectFileDialog(file);
        // A successful save returns 0, while a refused one returns 1 (see the test below), and
        // after it the exit asks only the send question.
        EXPECT_EQ(dlg.OnFileSave(), 0);
        script.expectMessage(std::string(kMsgSendBeforeExit), ui::IDNO);
        dlg.OnAppExit();
        EXPECT_EQ(dlg.window()->result(), ui::IDOK);
    });
}

TEST_F(MainWindow, OpenDialogCancelledStillShowsTheFirstTab) {
    m_spool.AddPrinter(kPrinter, "KVT Tagstamper T4103", "USB001");
    Run([](CPanelDlg& dlg) {
        dlg.ShowTab(4);
        ui::UiScript script([](const std::string& message) { ADD_FAILURE() << message; });
        script.expectFileDialog(std::nullopt);
        qobject_cast<QToolButton*>(dlg.m_toolBar.buttonWidget(ID_TB_FILE_OPEN))->click();
        // Even with the open dialog cancelled, the view returns to the first tab.
        EXPECT_EQ(dlg.GetDlgItemAs<QTabWidget>(IDC_TAB)->currentIndex(), 0);
        dlg.OnAppExit();
    });
}

TEST_F(MainWindow, RefusedPortStopsTheSaveAndTheExitThatAskedForIt) {
    m_spool.AddPrinter(kPrinter, "KVT Tagstamper T4103", "USB001");
    Run([](CPanelDlg& dlg) {
        dlg.ShowTab(3);
        QLineEdit* port = PortEdit(dlg);
        ASSERT_NE(port, nullptr);
        ChangeOneParameter(dlg);
        // The test expects port 99 to be refused; 12000 is accepted further down.
        port->setText("99");
        ui::UiScript script([](const std::string& message) { ADD_FAILURE() << message; });
        script.expectMessage(std::string(kMsgPrinterPortOutOfRange), ui::IDOK);
        // The refused port stops the save before the file dialog, and OnFileSave returns 1.
        EXPECT_EQ(dlg.OnFileSave(), 1);  // no file dialog

        script.expectMessage(std::string(kMsgSendBeforeExit), ui::IDNO);
        script.expectMessage(std::string(kMsgSaveBeforeExit), ui::IDYES);
        // The save asked for by the exit is refused for the same port, so the exit stops and the
        // window stays.
        script.expectMessage(std::string(kMsgPrinterPortOutOfRange), ui::IDOK);
        dlg.OnAppExit();
        EXPECT_NE(dlg.window()->result(), ui::IDOK);  // the exit stopped
        port->setText("12000");
        script.expectMessage(std::string(kMsgSendBeforeExit), ui::IDNO);
        script.expectMessage(std::string(kMsgSaveBeforeExit), ui::IDNO);
        dlg.OnAppExit();
        EXPECT_EQ(dlg.window()->result(), ui::IDOK);
    });
}

TEST_F(MainWindow, SaveAnsweredYesBeforeASwitchRunsTheSaveAndARefusedPortStopsTheSwitch) {
    m_spool.AddPrinter(kPrinter, "KVT Tagstamper T4103", "USB001");
    m_spool.AddPrinter("T410 B", "KVT Tagstamper T4103", "USB001");
    m_script.expectModal(IDD_SELECT_PRINTER,
                         [](ui::Dialog& dlg) { dlg.GetDlgItemAs<QPushButton>(ui::IDOK)->click(); });
    const paneltest::ScopedCurrentDirectory here(m_folder.path());
    const std::filesystem::path file = m_folder.path() / "before-switch.dat";
    Run([&](CPanelDlg& dlg) {
        QLineEdit* port = PortEdit(dlg);
        ASSERT_NE(port, nullptr);
        ChangeOneParameter(dlg);
        // The port edit is found without showing its tab first; only its text matters here.
        port->setText("99");
        ui::UiScript script([](const std::string& message) { ADD_FAILURE() << message; });
        // The port is refused: no file dialog and no printer selection.
        script.expectMessage(std::string(kMsgSendBeforeSwitch), ui::IDNO);
        script.expectMessage(std::string(kMsgSaveBeforeSwitch), ui::IDYES);
        script.expectMessage(std::string(kMsgPrinterPortOutOfRange), ui::IDOK);
        MenuItem(dlg, ID_SELECT_PRINTER)->trigger();
        // With the port refused, the switch stops before the file dialog and the printer
        // selection.
        EXPECT_TRUE(script.shownDialogs().empty());
        EXPECT_FALSE(std::filesystem::exists(file));

        // A valid port: the file is written, then the printers are offered.
        port->setText("12000");
        script.expectMessage(std::string(kMsgSendBeforeSwitch), ui::IDNO);
        script.expectMessage(std::string(kMsgSaveBeforeSwitch), ui::IDYES);
        // Now the save writes the chosen file, and only then are the printers offered; that choice
        // is cancelled.
        script.expectFileDialog(file.string());
        script.expectModal(IDD_SELECT_PRINTER, [](ui::Dialog& choice) {
            choice.GetDlgItemAs<QPushButton>(ui::IDCANCEL)->click();
        });
        MenuItem(dlg, ID_SELECT_PRINTER)->trigger();
        EXPECT_EQ(script.shownDialogs(), std::vector<int>{IDD_SELECT_PRINTER});
        const auto& saved = dlg.m_images.m_imageCurrent.bytes();
        // The file holds exactly the bytes of the current image, and the image no longer counts as
        // changed against the file.
        EXPECT_EQ(paneltest::FileBytes(file), std::vector<std::uint8_t>(saved.begin(), saved.end()));
        EXPECT_FALSE(dlg.m_images.ChangedAgainstFile());
        script.expectMessage(std::string(kMsgSendBeforeExit), ui::IDNO);
        dlg.OnAppExit();
    });
}

// A save asked for before a printer switch or the exit that cannot write its
// file stops the switch or the exit: the window and the edits stay.
TEST_F(MainWindow, FailedSaveStopsTheSwitchAndTheExitThatAskedForIt) {
    m_spool.AddPrinter(kPrinter, "KVT Tagstamper T4103", "USB001");
    m_spool.AddPrinter("T410 B", "KVT Tagstamper T4103", "USB001");
    m_script.expectModal(IDD_SELECT_PRINTER,
                         [](ui::Dialog& dlg) { dlg.GetDlgItemAs<QPushButton>(ui::IDOK)->click(); });
    // The folder named missing is never created, so writing this file fails.
    const std::string unwritable = (m_folder.path() / "missing" / "settings.dat").string();
    Run([&](CPanelDlg& dlg) {
        ChangeOneParameter(dlg);
        // The edited forms are collected first, so the copy taken next holds the changes that must
        // survive the failed save.
        dlg.CollectImage(false);
        const SettingsImage edited = dlg.m_images.m_imageCurrent;
        ui::UiScript script([](const std::string& message) { ADD_FAILURE() << message; });
        script.expectMessage(std::string(kMsgSendBeforeSwitch), ui::IDNO);
        script.expectMessage(std::string(kMsgSaveBeforeSwitch), ui::IDYES);
        script.expectFileDialog(unwritable);
        script.expectMessage(std::string(kMsgSettingsFileWriteFailed), ui::IDOK);
        MenuItem(dlg, ID_SELECT_PRINTER)->trigger();
        EXPECT_TRUE(script.shownDialogs().empty()) << "no printer selection";

        script.expectMessage(std::string(kMsgSendBeforeExit), ui::IDNO);
        script.expectMessage(std::string(kMsgSaveBeforeExit), ui::IDYES);
        script.expectFileDialog(unwritable);
        script.expectMessage(std::string(kMsgSettingsFileWriteFailed), ui::IDOK);
        dlg.OnAppExit();
        EXPECT_NE(dlg.window()->result(), ui::IDOK) << "the exit stopped";
        dlg.CollectImage(false);
        EXPECT_EQ(dlg.m_images.m_imageCurrent, edited) << "the edits stay";
        // The failed write leaves the image still changed against the file.
        EXPECT_TRUE(dlg.m_images.ChangedAgainstFile());

        script.expectMessage(std::string(kMsgSendBeforeExit), ui::IDNO);
        script.expectMessage(std::string(kMsgSaveBeforeExit), ui::IDNO);
        dlg.OnAppExit();
        EXPECT_EQ(dlg.window()->result(), ui::IDOK);
    });
}

TEST_F(MainWindow, TestPrintAsksFirstAndCancelPrintsNothing) {
    m_spool.AddPrinter(kPrinter, "KVT Tagstamper T4103", "USB001");
    Run([](CPanelDlg& dlg) {
        ui::UiScript script([](const std::string& message) { ADD_FAILURE() << message; });
        script.expectMessage(std::string(kMsgTestPrintConfirm), ui::IDCANCEL);
        // Ctrl+T asks before printing; Cancel must leave the spooler queue empty.
        QTest::keyClick(dlg.window(), Qt::Key_T, Qt::ControlModifier);
        std::vector<spool::QueuedJob> jobs;
        ASSERT_TRUE(spool::ListJobs(jobs));
        EXPECT_TRUE(jobs.empty());
        // Cancelling the test print leaves the current image equal to the one read from the
        // printer.
        EXPECT_EQ(dlg.m_images.m_imageCurrent, dlg.m_images.m_imagePrinter);
        dlg.OnAppExit();
    });
}
