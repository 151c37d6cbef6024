// SPDX-License-Identifier: Apache-2.0
// densample against the simulated printer on a spooler port (the simulator's
// device endpoint), with the real libtglink.so loaded from beside the test.
// What reached the printer is read from the simulator's state file after it
// ended: "stored" holds what was set, "in-use" what a reset took into use.
#include "CDensampleDlg.h"
#include "DensampleTexts.h"
#include "EndsAtStartup.h"
#include "private_cupsd.h"
#include "resource.h"
#include "sim_process.h"
#include "temporary_directory.h"
#include "temporary_spool_root.h"
#include "ui/DataExchange.h"
#include "ui/UiScript.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <map>
#include <optional>

namespace {

QLineEdit* Edit(CDensampleDlg& dialog) {
    return dialog.GetDlgItemAs<QLineEdit>(IDC_DENSITY);
}

// Types text over the edit field's content and presses "送信".
void Send(CDensampleDlg& dialog, const QString& text) {
    Edit(dialog)->selectAll();
    QTest::keyClicks(Edit(dialog), text);
    dialog.GetDlgItemAs<QPushButton>(IDC_SEND)->click();
}

// Opens a context menu with open and hands it to use once it is up; the menu
// is closed afterwards if use left it open.
void WithContextMenu(const std::function<void()>& open, const std::function<void(QMenu&)>& use) {
    bool seen = false;
    QTimer::singleShot(0, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (menu == nullptr) {
            return;
        }
        seen = true;
        use(*menu);
        if (menu->isVisible()) {
            menu->close();
        }
    });
    open();
    EXPECT_TRUE(seen) << "no context menu came up";
}

class DensampleTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The printer starts with thermal density 3 and the other adjustments
        // set, so that a send shows whether it passes them along.
        std::ofstream(StatePath()) << "stored.densities 3 -2\nstored.positions 11 -12 13 -14 15 -16\n";
        m_sim.emplace(std::vector<std::string>{"--device", "unix:" + (m_folder.path() / "t410.sock").string(),
                                               "--state", StatePath()});
        m_spool.AddPort("USB001", "USB の仮想プリンタ ポート", "unix:" + m_sim->devicePath());
    }

    void InstallPrinter(const std::string& name) {
        m_spool.AddPrinter(name, "KVT Tagstamper T4103", "USB001");
    }

    // The simulator's settings once it has ended, by key ("stored.densities").
    std::map<std::string, std::string> FinalState() {
        m_sim->stop();
        std::map<std::string, std::string> values;
        std::ifstream in(StatePath());
        for (std::string line; std::getline(in, line);) {
            const auto blank = line.find(' ');
            values[line.substr(0, blank)] = blank == std::string::npos ? "" : line.substr(blank + 1);
        }
        return values;
    }

    std::string StatePath() const { return (m_folder.path() / "printer.state").string(); }

    // Runs densample's window with drive as the user; returns DoModal's result.
    int RunDensample(std::function<void(CDensampleDlg&)> drive) {
        m_script.expectModal<CDensampleDlg>(IDD_DENSAMPLE_DIALOG, std::move(drive));
        CDensampleDlg dialog;
        return dialog.DoModal();
    }

    tgtest::TemporaryDirectory m_folder;
    tgtest::SpoolRoot m_spool;
    std::optional<tgtest::SimProcess> m_sim;
    ui::UiScript m_script{[](const std::string& message) {
        ADD_FAILURE() << message;
    }};
};

TEST_F(DensampleTest, ShowsThePrintersValueAndSendsItWithinTheRange) {
    InstallPrinter(kDensamplePrinter);
    const int first = RunDensample([](CDensampleDlg& dialog) {
        EXPECT_EQ(dialog.window()->windowTitle(), "リモートパネルサンプルプログラム");
        EXPECT_EQ(Edit(dialog)->text(), "3");
        Send(dialog, "25");
        EXPECT_EQ(Edit(dialog)->text(), "10");
        // The arrow keys stop at the ends of the range.
        QTest::keyClick(Edit(dialog), Qt::Key_Up);
        EXPECT_EQ(Edit(dialog)->text(), "10");
        QTest::keyClick(Edit(dialog), Qt::Key_Down);
        EXPECT_EQ(Edit(dialog)->text(), "9");
        Edit(dialog)->setText("-10");
        QTest::keyClick(Edit(dialog), Qt::Key_Down);
        EXPECT_EQ(Edit(dialog)->text(), "-10");
        Edit(dialog)->setText("10");
        dialog.window()->show();
        dialog.window()->close();  // the close box
    });
    EXPECT_EQ(first, ui::IDCANCEL);

    const int second = RunDensample([this](CDensampleDlg& dialog) {
        EXPECT_EQ(Edit(dialog)->text(), "10") << "read from the printer at start-up";
        Send(dialog, "-11");
        EXPECT_EQ(Edit(dialog)->text(), "-10");
        // A text that is no integer: the framework's message, then the value
        // as it was is sent again and shown.
        m_script.expectMessage(std::string(ui::DataExchange::kIntegerExpected), ui::IDOK);
        Send(dialog, "x");
        EXPECT_EQ(Edit(dialog)->text(), "-10");
        QTest::keyClick(Edit(dialog), Qt::Key_Return);
    });
    EXPECT_EQ(second, ui::IDOK);

    ASSERT_EQ(m_script.shownMessages().size(), 1u) << "successful sends show nothing";
    EXPECT_EQ(m_script.shownMessages()[0].title, kProgramName);
    const auto state = FinalState();
    EXPECT_EQ(state.at("stored.densities"), "-10 -2");
    EXPECT_EQ(state.at("in-use.densities"), "-10 -2") << "reset after each matching read-back";
    EXPECT_EQ(state.at("stored.positions"), "11 -12 13 -14 15 -16");
}

// Enter ends the program without sending, also once the window is really on
// the screen (where the toolkit would make "送信" the default button); the
// typed value is not sent either.
TEST_F(DensampleTest, EnterInTheShownWindowEndsWithoutSending) {
    InstallPrinter(kDensamplePrinter);
    bool sendLookedDefault = true;
    const int result = RunDensample([&](CDensampleDlg& dialog) {
        dialog.window()->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.window()));
        sendLookedDefault = dialog.GetDlgItemAs<QPushButton>(IDC_SEND)->isDefault();
        Edit(dialog)->selectAll();
        QTest::keyClicks(Edit(dialog), QStringLiteral("7"));
        QTest::keyClick(Edit(dialog), Qt::Key_Return);
    });
    EXPECT_EQ(result, ui::IDOK);
    EXPECT_FALSE(sendLookedDefault);
    EXPECT_TRUE(m_script.shownMessages().empty());
    const auto state = FinalState();
    EXPECT_EQ(state.at("stored.densities"), "3 -2");
    EXPECT_EQ(state.at("in-use.densities"), "0 0") << "no reset was sent";
}

// The same printer installed in CUPS: a queue (whose name cannot hold the
// blanks) described with densample's printer name, on the tg410 backend.
TEST_F(DensampleTest, ReadsAndSendsThroughACupsQueueOfItsPrinterName) {
    tgtest::PrivateCupsd cupsd;
    if (!cupsd.available()) {
        GTEST_SKIP() << cupsd.reason();
    }
    ASSERT_EQ(cupsd.addQueue("KVT_Tagstamper_T4103", kDensamplePrinter, "tg410:" + m_sim->devicePath()), "");
    const int result = RunDensample([](CDensampleDlg& dialog) {
        EXPECT_EQ(Edit(dialog)->text(), "3");
        Send(dialog, "7");
        EXPECT_EQ(Edit(dialog)->text(), "7");
        dialog.OnCancel();
    });
    EXPECT_EQ(result, ui::IDCANCEL);
    EXPECT_TRUE(m_script.shownMessages().empty());
    const auto state = FinalState();
    EXPECT_EQ(state.at("stored.densities"), "7 -2");
    EXPECT_EQ(state.at("in-use.densities"), "7 -2");
}

TEST_F(DensampleTest, WithoutItsPrinterEndsWithStatusZeroAfterTheMessage) {
    InstallPrinter("KVT Tagstamper T410");
    ExpectEndsAtStartup(m_script, kMsgReadFailed);
}

TEST_F(DensampleTest, DifferingReadBackShowsTheSetErrorAndSendsNoReset) {
    InstallPrinter(kDensamplePrinter);
    const int result = RunDensample([this](CDensampleDlg& dialog) {
        ASSERT_EQ(m_sim->control("fault differing-readback"), "ok");
        m_script.expectMessage(std::string(kMsgSetFailed), ui::IDOK);
        Send(dialog, "5");
        EXPECT_TRUE(dialog.window() != nullptr) << "the window stays open";
        QTest::keyClick(dialog.window(), Qt::Key_Escape);
    });
    EXPECT_EQ(result, ui::IDCANCEL);
    const auto state = FinalState();
    EXPECT_EQ(state.at("stored.densities"), "5 -2");
    EXPECT_EQ(state.at("in-use.densities"), "0 0") << "no reset";
}

TEST_F(DensampleTest, FailedReadBackKeepsThePrintersOtherAdjustmentsForTheNextSend) {
    InstallPrinter(kDensamplePrinter);
    RunDensample([this](CDensampleDlg& dialog) {
        ASSERT_EQ(m_sim->control("fault no-answer"), "ok");
        m_script.expectMessage(std::string(kMsgReadFailed), ui::IDOK);
        Send(dialog, "4");
        ASSERT_EQ(m_sim->control("fault none"), "ok");
        Send(dialog, "6");
        dialog.OnCancel();
    });
    const auto state = FinalState();
    EXPECT_EQ(state.at("stored.densities"), "6 -2");
    EXPECT_EQ(state.at("stored.positions"), "11 -12 13 -14 15 -16");
    EXPECT_EQ(state.at("in-use.densities"), "6 -2");
}

TEST_F(DensampleTest, AboutEntryInTheContextMenusOpensTheAboutBox) {
    InstallPrinter(kDensamplePrinter);
    RunDensample([this](CDensampleDlg& dialog) {
        m_script.expectModal(IDD_ABOUTBOX, [](ui::Dialog& about) {
            EXPECT_EQ(about.window()->windowTitle(), "densampleのﾊﾞｰｼﾞｮﾝ情報");
            const QLabel* icon = about.GetDlgItemAs<QLabel>(IDR_MAINFRAME);
            ASSERT_NE(icon, nullptr);
            EXPECT_EQ(icon->pixmap().size(), QSize(32, 32));
            EXPECT_EQ(about.GetDlgItemText(ui::IDC_STATIC), "densample Version 1.0");
            about.GetDlgItemAs<QPushButton>(ui::IDOK)->click();
        });
        // The window's menu: the entry, chosen by its mnemonic letter.
        WithContextMenu([&] { emit dialog.window()->customContextMenuRequested(QPoint(4, 4)); },
                        [](QMenu& menu) {
                            ASSERT_FALSE(menu.actions().isEmpty());
                            EXPECT_EQ(menu.actions().last()->text().toStdString(), kAboutEntry);
                            QTest::keyClick(&menu, Qt::Key_A);
                        });
        EXPECT_EQ(m_script.shownDialogs().size(), 2u) << "the about box was shown";
        // The edit field's own menu ends with a separator and the entry.
        WithContextMenu([&] { emit Edit(dialog)->customContextMenuRequested(QPoint(2, 2)); },
                        [](QMenu& menu) {
                            const auto actions = menu.actions();
                            ASSERT_GE(actions.size(), 3);
                            EXPECT_TRUE(actions[actions.size() - 2]->isSeparator());
                            EXPECT_EQ(actions.last()->text().toStdString(), kAboutEntry);
                        });
        dialog.OnCancel();
    });
    EXPECT_EQ(m_script.shownDialogs(), (std::vector<int>{IDD_DENSAMPLE_DIALOG, IDD_ABOUTBOX}));
}

}  // namespace
