// Start-up of the remote panel: the first printer selection.
#include "CPanelApp.h"
#include "PanelMessages.h"
#include "ScopedCurrentDirectory.h"
#include "SpoolRoot.h"
#include "TemporaryDirectory.h"
#include "resource.h"
#include "ui/DialogResult.h"
#include "ui/ProcessExit.h"
#include "ui/UiScript.h"

#include <QApplication>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

class PanelStartUp : public ::testing::Test {
protected:
    // Each test starts with one port whose description classifies as a USB connection, and the
    // tests add their printers to it.
    PanelStartUp() { m_spool.AddPort("USB001", "USB の仮想プリンタ ポート"); }

    paneltest::SpoolRoot m_spool;
    paneltest::TemporaryDirectory m_directory;
    paneltest::ScopedCurrentDirectory m_inDirectory{m_directory.path()};
    // Any message box or dialog that a test has not scripted fails that test.
    ui::UiScript m_script{[](const std::string& message) {
        ADD_FAILURE() << message;
    }};
    // The application is declared last, so the spool, the working folder and the script all exist
    // before it is built and are destroyed after it.
    CPanelApp m_app{*qApp};
};

}  // namespace

TEST_F(PanelStartUp, SingleUsbPrinterIsChosenWithoutAnyDialog) {
    // A single printer with a family driver on the USB port is taken as the choice without the
    // selection dialog being shown.
    m_spool.AddPrinter("T410", "KVT Tagstamper T4106", "USB001");

    EXPECT_FALSE(m_app.InitInstance());
    EXPECT_EQ(m_app.PrinterSelectionResult(), ui::IDOK);
    EXPECT_EQ(m_app.PrinterSelection().m_printerName, "T410");
    EXPECT_EQ(m_app.PrinterSelection().m_connectionKind, kConnectionUsbPort);
    EXPECT_TRUE(m_script.shownDialogs().empty());
    EXPECT_TRUE(m_script.shownMessages().empty());
    EXPECT_EQ(m_app.ExitInstance(), 0);
}

TEST_F(PanelStartUp, SeveralPrintersWaitForTheUser) {
    m_spool.AddPrinter("T410 A", "KVT Tagstamper T4103", "USB001");
    m_spool.AddPrinter("T410 B", "KVT Tagstamper T4103", "USB001");
    // Two family printers make the selection dialog appear. The script cancels it, and that button
    // is what PrinterSelectionResult then reports.
    m_script.expectModal(IDD_SELECT_PRINTER,
                         [](ui::Dialog& dlg) { dlg.GetDlgItemAs<QPushButton>(ui::IDCANCEL)->click(); });

    EXPECT_FALSE(m_app.InitInstance());
    EXPECT_EQ(m_app.PrinterSelectionResult(), ui::IDCANCEL);
    EXPECT_EQ(m_app.ExitInstance(), 0);
}

// With no printer added, the no-printer message is answered and InitInstance leaves by throwing
// ui::ProcessExit; the script records the exit status 1.
TEST_F(PanelStartUp, NoPrinterEndsWithStatus1) {
    m_script.expectMessage(std::string(kMsgNoPrinter), ui::IDOK);
    EXPECT_THROW(m_app.InitInstance(), ui::ProcessExit);
    EXPECT_EQ(m_script.exitStatus(), 1);
}
