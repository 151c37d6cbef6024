// SPDX-License-Identifier: Apache-2.0
// Modal dialogs driven through the seam, the dialog keys and ending the
// process at once.
#include "ModalDriver.h"
#include "SampleTemplates.h"
#include "ui/DataExchange.h"
#include "ui/Dialog.h"
#include "ui/MessageBox.h"
#include "ui/MissingResource.h"
#include "ui/ProcessExit.h"
#include "ui/TemplateRegistry.h"
#include "ui/UiScript.h"

#include <QDialog>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Takes the port text on OK; refuses an empty port with a message and stays
// open; ends the process when the port is "exit".
class PortDialog : public ui::Dialog {
public:
    // Built from the address template; m_port is the member bound to the port edit and starts as
    // "12000".
    PortDialog() : ui::Dialog(sample::kAddressDialog) {}
    std::string m_port = "12000";
    int m_initialisations = 0;

    // Counts each run of OnInitDialog; tests compare the count with the number of showings to see
    // whether controls were filled again.
    bool OnInitDialog() override {
        ++m_initialisations;
        return ui::Dialog::OnInitDialog();
    }
    void OnOK() override {
        // Copies the control texts into the members through DoDataExchange, so the checks below
        // read what was typed.
        UpdateData(true);
        if (m_port == "exit") {
            // Under a script, ExitProcess throws ProcessExit (see the tests below), so the lines
            // after it do not run.
            ui::ExitProcess(1);
        }
        if (m_port.empty()) {
            ui::MessageBox("ポートがありません。", "リモートパネル", ui::MB_OK | ui::MB_ICONINFORMATION);
            // Focus goes back to the port field and the handler returns without EndDialog, so the
            // dialog stays open.
            GotoDlgCtrl(sample::kPort);
            return;
        }
        EndDialog(ui::IDOK);
    }

protected:
    // Binds the port edit to m_port in both directions.
    void DoDataExchange(ui::DataExchange& dx) override { dx.Text(sample::kPort, m_port); }
};

// A PortDialog that keeps its window between showings.
class KeptPortDialog : public PortDialog {
public:
    KeptPortDialog() { KeepWindowBetweenShowings(); }
};

// Registers both sample templates once for the suite. The script is set up as in the message box
// tests, and its failures go to the failures vector.
class ModalSeamTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        ui::TemplateRegistry::add(sample::addressDialog());
        ui::TemplateRegistry::add(sample::choiceDialog());
    }
    std::vector<std::string> failures;
    std::optional<ui::UiScript> script{std::in_place, [this](const std::string& m) {
                                           failures.push_back(m);
                                       }};
};

QLineEdit* portOf(ui::Dialog& dlg) {
    return dlg.GetDlgItemAs<QLineEdit>(sample::kPort);
}

// Under a script, DoModal hands the dialog to the queued driver. The driver sees the member
// already in the control, and clicking OK runs the real OnOK. The window is gone afterwards, and
// the second showing starts again from the member. Cancel leaves m_port at "20000".
TEST_F(ModalSeamTest, DrivenDialogRunsItsRealHandlersAndEveryShowingStartsAfresh) {
    PortDialog dialog;
    script->expectModal<PortDialog>(sample::kAddressDialog, [](PortDialog& dlg) {
        EXPECT_EQ(portOf(dlg)->text(), QStringLiteral("12000"));  // members reached the controls
        portOf(dlg)->setText(QStringLiteral("20000"));
        dlg.GetDlgItemAs<QPushButton>(ui::IDOK)->click();
    });
    EXPECT_EQ(dialog.DoModal(), ui::IDOK);
    EXPECT_EQ(dialog.m_port, "20000");
    EXPECT_EQ(dialog.window(), nullptr);

    script->expectModal<PortDialog>(sample::kAddressDialog, [](PortDialog& dlg) {
        EXPECT_EQ(portOf(dlg)->text(), QStringLiteral("20000"));
        portOf(dlg)->setText(QStringLiteral("30000"));
        dlg.GetDlgItemAs<QPushButton>(ui::IDCANCEL)->click();
    });
    EXPECT_EQ(dialog.DoModal(), ui::IDCANCEL);
    EXPECT_EQ(dialog.m_port, "20000");
    // Two showings, two initialisations.
    EXPECT_EQ(dialog.m_initialisations, 2);
    script.reset();
    EXPECT_TRUE(failures.empty());
}

// With the window kept, the same QDialog serves both showings and is hidden between them; its
// controls are still refilled from the members, and each showing counts one initialisation.
TEST_F(ModalSeamTest, KeptWindowIsShownAgainStartingFromTheMembers) {
    KeptPortDialog dialog;
    // QPointer turns null if the window is destroyed, so the checks below can tell whether it
    // survived.
    QPointer<QDialog> first;
    script->expectModal<PortDialog>(sample::kAddressDialog, [&first](PortDialog& dlg) {
        first = dlg.window();
        portOf(dlg)->setText(QStringLiteral("20000"));
        dlg.GetDlgItemAs<QPushButton>(ui::IDCANCEL)->click();
    });
    EXPECT_EQ(dialog.DoModal(), ui::IDCANCEL);
    ASSERT_FALSE(first.isNull());
    EXPECT_EQ(dialog.window(), first.data());
    EXPECT_FALSE(first->isVisible());

    script->expectModal<PortDialog>(sample::kAddressDialog, [](PortDialog& dlg) {
        // The member, not the text the last showing left in the control.
        EXPECT_EQ(portOf(dlg)->text(), QStringLiteral("12000"));
        portOf(dlg)->setText(QStringLiteral("30000"));
        dlg.GetDlgItemAs<QPushButton>(ui::IDOK)->click();
    });
    EXPECT_EQ(dialog.DoModal(), ui::IDOK);
    EXPECT_EQ(dialog.window(), first.data());
    EXPECT_EQ(dialog.m_port, "30000");
    EXPECT_EQ(dialog.m_initialisations, 2);
    script.reset();
    EXPECT_TRUE(failures.empty());
}

// Return and Enter on the edit press the default OK button, which stores the typed port. Escape
// gives IDCANCEL and leaves "12000". Rejecting the window, as the close box does, also gives
// IDCANCEL.
TEST_F(ModalSeamTest, EnterAnswersWithTheDefaultButtonAndEscapeCancels) {
    struct Case {
        Qt::Key key;
        const char* port;
        int result;
    };
    const Case cases[] = {
        {Qt::Key_Return, "1", ui::IDOK}, {Qt::Key_Enter, "2", ui::IDOK}, {Qt::Key_Escape, "3", ui::IDCANCEL}};
    for (const auto& c : cases) {
        // A fresh dialog for each case, so m_port starts at "12000" every time.
        PortDialog dialog;
        script->expectModal(sample::kAddressDialog, [&](ui::Dialog& dlg) {
            portOf(dlg)->setText(QString::fromUtf8(c.port));
            QTest::keyClick(portOf(dlg), c.key);
        });
        EXPECT_EQ(dialog.DoModal(), c.result) << c.port;
        EXPECT_EQ(dialog.m_port, c.result == ui::IDOK ? c.port : "12000");
    }
    // The close box goes the way of Escape.
    PortDialog dialog;
    script->expectModal(sample::kAddressDialog, [](ui::Dialog& dlg) { dlg.window()->reject(); });
    EXPECT_EQ(dialog.DoModal(), ui::IDCANCEL);
    script.reset();
    EXPECT_TRUE(failures.empty());
}

// With an empty port, Return runs OnOK, which shows the queued message and focuses the port field
// without ending the dialog. GotoDlgCtrl selects the field's whole text. A later OnOK with "40000"
// ends the dialog with IDOK.
TEST_F(ModalSeamTest, HandlerThatRefusesKeepsTheDialogOpen) {
    PortDialog dialog;
    // The message shown by the refusing OnOK needs its own expectation, or it would count as an
    // unexpected box.
    script->expectMessage("ポートがありません。", ui::IDOK);
    script->expectModal(sample::kAddressDialog, [](ui::Dialog& dlg) {
        portOf(dlg)->clear();
        QTest::keyClick(portOf(dlg), Qt::Key_Return);
        ASSERT_NE(dlg.window(), nullptr);
        EXPECT_EQ(dlg.window()->focusWidget(), portOf(dlg));
        portOf(dlg)->setText(QStringLiteral("9999"));
        dlg.GotoDlgCtrl(sample::kPort);
        EXPECT_EQ(portOf(dlg)->selectedText(), QStringLiteral("9999")) << "typing replaces the refused text";
        portOf(dlg)->setText(QStringLiteral("40000"));
        dlg.OnOK();
    });
    EXPECT_EQ(dialog.DoModal(), ui::IDOK);
    EXPECT_EQ(dialog.m_port, "40000");
    script.reset();
    EXPECT_TRUE(failures.empty());
}

// Three ways a showing goes wrong, each giving IDCANCEL and exactly one failure message: no
// expectation at all, an expectation for the other template, and a driver that returns without
// ending the dialog.
TEST_F(ModalSeamTest, UnscriptedWrongOrUnfinishedDialogsFailAndCancelWithoutBlocking) {
    struct Case {
        std::optional<int> queuedTemplate;
        bool driverEnds;
        const char* failure;
    };
    const Case cases[] = {
        {std::nullopt, false, "unexpected modal dialog: 9001"},
        {sample::kChoiceDialog, true, "expected modal dialog 9002 but got 9001"},
        {sample::kAddressDialog, false, "modal dialog 9001 was left open by its script"},
    };
    for (const auto& c : cases) {
        failures.clear();
        if (c.queuedTemplate) {
            script->expectModal(*c.queuedTemplate, [&](ui::Dialog& dlg) {
                if (c.driverEnds) {
                    dlg.OnOK();
                }
            });
        }
        PortDialog dialog;
        EXPECT_EQ(dialog.DoModal(), ui::IDCANCEL) << c.failure;
        EXPECT_EQ(failures, std::vector<std::string>{c.failure});
    }
}

// A dialog that ends itself inside OnInitDialog returns its result without being handed to the
// script: no dialog is recorded as shown, and no failure is reported.
TEST_F(ModalSeamTest, DialogEndedWhileOpeningNeverAppears) {
    class AtOnceDialog : public ui::Dialog {
    public:
        AtOnceDialog() : ui::Dialog(sample::kChoiceDialog) {}
        bool OnInitDialog() override {
            ui::Dialog::OnInitDialog();
            OnOK();
            return true;
        }
    } dialog;
    EXPECT_EQ(dialog.DoModal(), ui::IDOK);
    EXPECT_TRUE(script->shownDialogs().empty());
    script.reset();
    EXPECT_TRUE(failures.empty());
}

// A DoModal started from the outer dialog's OnOK takes the next queued expectation. shownDialogs
// lists both template ids in the order the dialogs appeared.
TEST_F(ModalSeamTest, DialogOpenedFromAHandlerTakesTheNextExpectation) {
    class OuterDialog : public ui::Dialog {
    public:
        OuterDialog() : ui::Dialog(sample::kChoiceDialog) {}
        PortDialog m_inner;
        void OnOK() override {
            // The outer dialog ends only when the inner one returns IDOK.
            if (m_inner.DoModal() == ui::IDOK) {
                EndDialog(ui::IDOK);
            }
        }
    } outer;
    script->expectModal(sample::kChoiceDialog,
                        [](ui::Dialog& dlg) { dlg.GetDlgItemAs<QPushButton>(ui::IDOK)->click(); });
    script->expectModal<PortDialog>(sample::kAddressDialog, [](PortDialog& dlg) {
        portOf(dlg)->setText(QStringLiteral("10000"));
        dlg.OnOK();
    });
    EXPECT_EQ(outer.DoModal(), ui::IDOK);
    EXPECT_EQ(outer.m_inner.m_port, "10000");
    EXPECT_EQ(script->shownDialogs(), (std::vector<int>{sample::kChoiceDialog, sample::kAddressDialog}));
    script.reset();
    EXPECT_TRUE(failures.empty());
}

TEST_F(ModalSeamTest, UnknownTemplateIdStopsTheProgramNamingTheId) {
    // Under a script the exit seam ends the call and the script reports it.
    ui::Dialog dialog(4711);
    EXPECT_THROW(dialog.DoModal(), ui::ProcessExit);
    EXPECT_THROW(dialog.Create(nullptr), ui::ProcessExit);
    // Both attempts stop with the missing-resource status, and each reports the same message once,
    // so two failures are expected.
    EXPECT_EQ(script->exitStatus(), ui::kMissingResourceStatus);
    EXPECT_EQ(failures, std::vector<std::string>(2, "missing resource: dialog template 4711"));
    EXPECT_EQ(dialog.window(), nullptr);
}

// ProcessExit travels as an exception from any call depth to the test and carries the status; the
// script keeps that status in exitStatus.
TEST_F(ModalSeamTest, ProcessExitReachesTheTestWithItsStatusFromAnyDepth) {
    // Called directly.
    EXPECT_THROW(ui::ExitProcess(0), ui::ProcessExit);
    EXPECT_EQ(script->exitStatus(), 0);

    // From a handler run by a button click inside a driven dialog.
    PortDialog dialog;
    script->expectModal(sample::kAddressDialog, [](ui::Dialog& dlg) {
        portOf(dlg)->setText(QStringLiteral("exit"));
        dlg.GetDlgItemAs<QPushButton>(ui::IDOK)->click();
    });
    // The catch reads the status carried by the exception.
    try {
        dialog.DoModal();
        ADD_FAILURE() << "the process did not end";
    } catch (const ui::ProcessExit& exit) {
        EXPECT_EQ(exit.status, 1);
    }
    EXPECT_EQ(script->exitStatus(), 1);
    // The window is removed even though the showing ended by exception.
    EXPECT_EQ(dialog.window(), nullptr);

    // From a nested dialog's handler, through the outer dialog.
    class OuterDialog : public ui::Dialog {
    public:
        OuterDialog() : ui::Dialog(sample::kChoiceDialog) {}
        PortDialog m_inner;
        void OnOK() override { m_inner.DoModal(); }
    } outer;
    script->expectModal(sample::kChoiceDialog,
                        [](ui::Dialog& dlg) { dlg.GetDlgItemAs<QPushButton>(ui::IDOK)->click(); });
    script->expectModal(sample::kAddressDialog, [](ui::Dialog& dlg) {
        portOf(dlg)->setText(QStringLiteral("exit"));
        QTest::keyClick(portOf(dlg), Qt::Key_Return);
    });
    // Return in the inner dialog runs its OnOK with "exit", and the exit passes out through the
    // outer DoModal.
    EXPECT_THROW(outer.DoModal(), ui::ProcessExit);
    script.reset();
    EXPECT_TRUE(failures.empty());
}

// With no script, DoModal runs a real event loop, and onNextModal acts from inside it. Clicking OK
// stores the typed port, while close() gives IDCANCEL and leaves "12000".
TEST(RealModal, WithoutAScriptTheDialogRunsItsOwnLoopUntilEnded) {
    ui::TemplateRegistry::add(sample::addressDialog());
    struct Case {
        std::function<void(QWidget&)> act;
        int result;
        const char* port;
    };
    const Case cases[] = {
        {[](QWidget& modal) {
             // Controls are found by object name, which is the control id written in decimal.
             modal.findChild<QLineEdit*>(QString::number(sample::kPort))->setText(QStringLiteral("20000"));
             modal.findChild<QPushButton*>(QString::number(ui::IDOK))->click();
         },
         ui::IDOK, "20000"},
        {[](QWidget& modal) { modal.close(); }, ui::IDCANCEL, "12000"},
    };
    for (const auto& c : cases) {
        PortDialog dialog;
        const auto driver = onNextModal(c.act);
        EXPECT_EQ(dialog.DoModal(), c.result);
        EXPECT_EQ(dialog.m_port, c.port);
        EXPECT_EQ(dialog.window(), nullptr);
    }
}

// The kept window is reused across real showings. When the dialog is shown while another modal
// window is active, it gets a new window whose parent is that owner, the first window is
// destroyed, and initialisation has run three times.
TEST(RealModal, KeptWindowRunsItsLoopAgainAndBelongsToItsOwner) {
    ui::TemplateRegistry::add(sample::addressDialog());
    const auto clickOk = [](QWidget& modal) {
        modal.findChild<QPushButton*>(QString::number(ui::IDOK))->click();
    };
    KeptPortDialog dialog;
    QPointer<QDialog> first;
    for (int showing = 0; showing < 2; ++showing) {
        const auto driver = onNextModal(clickOk);
        EXPECT_EQ(dialog.DoModal(), ui::IDOK);
        if (showing == 0) {
            first = dialog.window();
        }
    }
    ASSERT_FALSE(first.isNull());
    EXPECT_EQ(dialog.window(), first.data());

    // Shown from inside another modal window, the dialog gets a window of
    // that owner.
    QDialog owner;
    // The inner driver is made from inside the owner's loop, so it waits for the dialog's window
    // rather than finding the owner.
    const auto ownerDriver = onNextModal([&](QWidget&) {
        const auto driver = onNextModal(clickOk);
        EXPECT_EQ(dialog.DoModal(), ui::IDOK);
        // accept ends owner.exec() once the dialog has returned.
        owner.accept();
    });
    owner.exec();
    ASSERT_NE(dialog.window(), nullptr);
    EXPECT_EQ(dialog.window()->parentWidget(), &owner);
    EXPECT_TRUE(first.isNull());
    EXPECT_EQ(dialog.m_initialisations, 3);
}

}  // namespace
