// SPDX-License-Identifier: Apache-2.0
// The printer selection driven through the seams, over printers made with the
// real tgspool in a spool root of the test's own.
#include "CNetAddressDlg.h"
#include "CSelectPrinterDlg.h"
#include "PanelMessages.h"
#include "PrinterListing.h"
#include "ScopedCurrentDirectory.h"
#include "resource.h"
#include "temporary_directory.h"
#include "temporary_spool_root.h"
#include "ui/DialogResult.h"
#include "ui/IpAddressControl.h"
#include "ui/MessageBox.h"
#include "ui/ProcessExit.h"
#include "ui/UiScript.h"

#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

#include <gtest/gtest.h>
#include <os_version.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

using Rows = std::vector<std::pair<std::string, std::string>>;

// The driver every usable printer in these tests is given; a name that differs only in letter case
// is not listed.
constexpr const char* kDriver = "KVT Tagstamper T4103";
constexpr const char* kUsbPort = "USB001";
constexpr const char* kNetworkPort = "IP_10.1.2.3";
constexpr const char* kLocalPort = "LPT1:";
constexpr const char* kFilePort = "FILE:";
// Installed with an English local-port description, this port is refused as unsupported in the
// tests below.
constexpr const char* kEnglishLocalPort = "COM1:";

// Owns a private spool root with the five ports below, a temporary current directory, the scripted
// UI and one dialog; each test adds printers and then drives m_dlg.
class PrinterSelection : public ::testing::Test {
protected:
    // A printer's port must exist before the printer is added. LPT1: with the Japanese local-port
    // description is taken as a local port, while COM1: with the English one is refused.
    PrinterSelection() {
        m_spool.AddPort(kUsbPort, "USB の仮想プリンタ ポート");
        m_spool.AddPort(kNetworkPort, "Standard TCP/IP Port");
        m_spool.AddPort(kLocalPort, "ローカル ポート");
        m_spool.AddPort(kFilePort, "ローカル ポート");
        m_spool.AddPort(kEnglishLocalPort, "Local Port");
    }

    // Looks the control up by id on each call, in whichever dialog the script hands over.
    static QTreeWidget& List(CSelectPrinterDlg& dlg) {
        return *dlg.GetDlgItemAs<QTreeWidget>(IDC_PRINTER_LIST);
    }
    // Name and connection columns of every top-level row in shown order, so comparing with an
    // expected list also checks the sorting.
    static Rows ShownRows(CSelectPrinterDlg& dlg) {
        Rows rows;
        for (int i = 0; i < List(dlg).topLevelItemCount(); ++i) {
            const QTreeWidgetItem* row = List(dlg).topLevelItem(i);
            rows.emplace_back(row->text(0).toStdString(), row->text(1).toStdString());
        }
        return rows;
    }
    static std::string SelectedName(CSelectPrinterDlg& dlg) {
        const QList<QTreeWidgetItem*> selected = List(dlg).selectedItems();
        return selected.size() == 1 ? selected.front()->text(0).toStdString() : std::string("<none>");
    }
    // The name must match exactly one row in column 0; ASSERT_EQ in this void helper only leaves
    // the helper, so the calling lambda goes on after the failure is reported.
    static void Select(CSelectPrinterDlg& dlg, const std::string& name) {
        const QList<QTreeWidgetItem*> rows =
            List(dlg).findItems(QString::fromStdString(name), Qt::MatchExactly, 0);
        ASSERT_EQ(rows.size(), 1) << name;
        List(dlg).setCurrentItem(rows.front());
    }
    // A real click, so the dialog's own button handling runs as it would for the user.
    static void Click(ui::Dialog& dlg, int buttonId) { dlg.GetDlgItemAs<QPushButton>(buttonId)->click(); }

    // Queues a message the script is to expect and answer with OK.
    void ExpectMessage(std::string_view text) { m_script.expectMessage(std::string(text), ui::IDOK); }

    tgtest::SpoolRoot m_spool;
    tgtest::TemporaryDirectory m_directory;
    // Declared after m_directory, so the folder exists before it becomes current and, on
    // destruction, the old directory is restored before the folder is removed.
    paneltest::ScopedCurrentDirectory m_inDirectory{m_directory.path()};
    // Every complaint the script reports becomes a non-fatal failure of the running test.
    ui::UiScript m_script{[](const std::string& message) {
        ADD_FAILURE() << message;
    }};
    // One dialog object reused across several DoModal calls in a test, so members written by one
    // call are what the next call starts from.
    CSelectPrinterDlg m_dlg;
};

}  // namespace

// Other's generic driver keeps it out, so four of the five printers are counted; Printer A is
// listed although its driver name is not kDriver.
TEST_F(PrinterSelection, RowsAreSortedWithTheirConnection) {
    m_spool.AddPrinter("Printer C", kDriver, kLocalPort);
    m_spool.AddPrinter("Printer A", "KVT Tagstamper T4106 (コピー 1)", kUsbPort);
    m_spool.AddPrinter("Printer B", kDriver, kNetworkPort);
    m_spool.AddPrinter("Other", "Generic / Text Only", kUsbPort);
    // A printer with a server shows the server name instead of its port in the second column.
    m_spool.AddPrinter("\\\\host\\Shared", kDriver, kUsbPort, {"--server", "\\\\host", "--attributes", "16"});
    // Start-up counts as done, so the dialog is opened and driven rather than a row being taken
    // without asking.
    m_dlg.m_startupDone = 1;

    m_script.expectModal<CSelectPrinterDlg>(IDD_SELECT_PRINTER, [](CSelectPrinterDlg& dlg) {
        // Rows come sorted by name whatever the order they were added in; the backslash sorts
        // after the capital letters, so the shared printer is last.
        EXPECT_EQ(ShownRows(dlg), (Rows{{"Printer A", kUsbPort},
                                        {"Printer B", kNetworkPort},
                                        {"Printer C", kLocalPort},
                                        {"\\\\host\\Shared", "\\\\host"}}));
        EXPECT_EQ(List(dlg).headerItem()->text(0).toStdString(), "プリンタ名");
        EXPECT_EQ(List(dlg).headerItem()->text(1).toStdString(), "接続先");
        // Both column widths are fixed values checked in pixels.
        EXPECT_EQ(List(dlg).columnWidth(0), 200);
        EXPECT_EQ(List(dlg).columnWidth(1), 90);
        Click(dlg, ui::IDCANCEL);
    });
    EXPECT_EQ(m_dlg.DoModal(), ui::IDCANCEL);
    // The printer count is set even when the user cancels.
    EXPECT_EQ(m_dlg.m_printerCount, 4);
}

// Calls PrinterListing directly, with no dialog, under the default and then under a non-NT
// reported platform.
TEST(PrinterListingFilters, NtFamilyAndOtherPlatform) {
    tgtest::SpoolRoot spool;
    spool.AddPort(kUsbPort, "USB の仮想プリンタ ポート");
    spool.AddPrinter("Ready", kDriver, kUsbPort);
    // Status values are handed to the spool as decimal text of the hex constants.
    spool.AddPrinter("Waiting", kDriver, kUsbPort, {"--status", std::to_string(0x00100000)});
    spool.AddPrinter("Busy", kDriver, kUsbPort, {"--status", std::to_string(0x00000200)});
    // Never listed on either platform, because the driver is matched with its letter case.
    spool.AddPrinter("Lower case", "kvt tagstamper t4103", kUsbPort);
    spool.AddPrinter("Shared", kDriver, kUsbPort, {"--server", "\\\\host", "--attributes", "16"});
    spool.AddPrinter("Shared local", kDriver, kUsbPort, {"--server", "\\\\host", "--attributes", "80"});

    // Sorted so that the comparison does not depend on the order the spool returns.
    auto names = [] {
        std::vector<std::string> listed;
        for (const PrinterRow& row : PrinterListing::List()) {
            listed.push_back(row.printerName + "|" + row.connection);
        }
        std::sort(listed.begin(), listed.end());
        return listed;
    };
    // A non-NT platform, reported only inside the scope below.
    osversion::OsVersionInfo other = osversion::DefaultVersion();
    other.platformId = osversion::VER_PLATFORM_WIN32_WINDOWS;
    other.majorVersion = 4;

    // The NT family lists connections and does not look at the status word.
    EXPECT_EQ(names(), (std::vector<std::string>{"Busy|USB001", "Ready|USB001", "Shared local|USB001",
                                                 "Shared|\\\\host", "Waiting|USB001"}));
    {
        // Inside this scope Waiting, Shared and Shared local drop out as well, while Busy stays
        // despite its status value.
        const osversion::ScopedReportedVersion reported(other);
        // Other platforms: local printers only, none that waits for the user.
        EXPECT_EQ(names(), (std::vector<std::string>{"Busy|USB001", "Ready|USB001"}));
    }
}

// Each case builds its own spool and script, so nothing carries over from one case to the next.
TEST(PrinterSelectionWithout, UsablePrinterEndsTheProgramWithStatus1) {
    struct Case {
        const char* what;
        std::vector<std::vector<std::string>> printers;  // name, driver, port, options...
        int startupDone;
    };
    // With no usable printer both values of m_startupDone end the program; a driver name written
    // in capitals does not count as usable.
    const Case cases[] = {
        {"nothing installed", {}, 0},
        {"nothing installed, long after start-up", {}, 1},
        {"only other drivers",
         {{"Text", "Generic / Text Only", kUsbPort}, {"Case", "KVT TAGSTAMPER T4103", kUsbPort}},
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        tgtest::SpoolRoot spool;
        spool.AddPort(kUsbPort, "USB の仮想プリンタ ポート");
        for (const auto& p : c.printers) {
            spool.AddPrinter(p[0], p[1], p[2]);
        }
        ui::UiScript script([](const std::string& message) { ADD_FAILURE() << message; });
        script.expectMessage(std::string(kMsgNoPrinter), ui::IDOK);
        CSelectPrinterDlg dlg;
        dlg.m_startupDone = c.startupDone;
        // The program's end is seen as a thrown ui::ProcessExit, and the exit status is read back
        // through the script.
        EXPECT_THROW(dlg.DoModal(), ui::ProcessExit);
        EXPECT_EQ(script.exitStatus(), 1);
        // Exactly one message, the no-printer one, with the program's title and an exclamation
        // icon.
        ASSERT_EQ(script.shownMessages().size(), 1U);
        EXPECT_EQ(script.shownMessages()[0].title, "リモートパネル");
        EXPECT_EQ(script.shownMessages()[0].style, ui::MB_OK | ui::MB_ICONEXCLAMATION);
    }
}

// Matching of the current name is exact and case-sensitive: an empty, unknown or differently cased
// name preselects row zero, Alpha, the first by name.
TEST_F(PrinterSelection, PreselectsTheCurrentPrinterElseRowZero) {
    m_spool.AddPrinter("Alpha", kDriver, kUsbPort);
    m_spool.AddPrinter("Beta", kDriver, kLocalPort);
    m_spool.AddPrinter("Gamma", kDriver, kUsbPort);
    const std::pair<std::string, std::string> cases[] = {
        {"Beta", "Beta"}, {"Gamma", "Gamma"}, {"", "Alpha"}, {"Uninstalled", "Alpha"}, {"beta", "Alpha"},
    };
    m_dlg.m_startupDone = 1;
    for (const auto& [current, preselected] : cases) {
        m_script.expectModal<CSelectPrinterDlg>(IDD_SELECT_PRINTER, [&](CSelectPrinterDlg& dlg) {
            EXPECT_EQ(SelectedName(dlg), preselected) << "current: " << current;
            // The current item and the single selected row are the same row.
            EXPECT_EQ(List(dlg).currentItem(), List(dlg).selectedItems().value(0));
            Click(dlg, ui::IDOK);
        });
        // Set before every call, because the previous OK wrote the chosen name back into the
        // member.
        m_dlg.m_printerName = current;
        // Overwritten on OK; the last case picks Alpha, so afterwards the member holds Alpha's USB
        // port.
        m_dlg.m_portName = "previous port";
        ASSERT_EQ(m_dlg.DoModal(), ui::IDOK);
        EXPECT_EQ(m_dlg.m_printerName, preselected);
    }
    EXPECT_EQ(m_dlg.m_portName, kUsbPort);
}

// A refused printer shows the unsupported-port message, keeps the dialog open and leaves
// m_connectionKind as it was.
TEST_F(PrinterSelection, ChoosingGivesTheConnectionKindOrRefusesThePort) {
    m_spool.AddPrinter("Usb", kDriver, kUsbPort);
    m_spool.AddPrinter("Local", kDriver, kLocalPort);
    m_spool.AddPrinter("English local", kDriver, kEnglishLocalPort);
    // Added with a server, so its second column shows the server name instead of a port.
    m_spool.AddPrinter("No such port", kDriver, kUsbPort, {"--server", "\\\\host", "--attributes", "16"});
    struct Case {
        std::string printer;
        std::optional<int> kind;  // nothing: the unsupported-port message
    };
    const Case cases[] = {
        {"Usb", kConnectionUsbPort},
        {"Local", kConnectionLocalPort},
        {"English local", std::nullopt},
        {"No such port", std::nullopt},  // the second column holds the server name
    };
    m_dlg.m_startupDone = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.printer);
        // A sentinel reset before each case; after a refused port it must still read 7.
        m_dlg.m_connectionKind = 7;
        // Only refused printers show a message; it is queued here although it appears while the
        // dialog is open, after OK.
        if (!c.kind) {
            ExpectMessage(kMsgUnsupportedPort);
        }
        m_script.expectModal<CSelectPrinterDlg>(IDD_SELECT_PRINTER, [&](CSelectPrinterDlg& dlg) {
            Select(dlg, c.printer);
            Click(dlg, ui::IDOK);
            if (!c.kind) {  // still open, focus on the list
                EXPECT_EQ(dlg.window()->focusWidget(), dlg.GetDlgItem(IDC_PRINTER_LIST));
                Click(dlg, ui::IDCANCEL);
            }
        });
        // A refused choice ends with the Cancel the lambda clicks, an accepted one with OK.
        const int result = m_dlg.DoModal();
        EXPECT_EQ(result, c.kind ? ui::IDOK : ui::IDCANCEL);
        EXPECT_EQ(m_dlg.m_connectionKind, c.kind.value_or(7)) << "a refused port keeps the kind";
    }
}

// A double-click acts only on a selected row, while OK without one reports it; both are driven
// through the same list.
TEST_F(PrinterSelection, NoSelectedRowIsReportedAndDoubleClickIgnoresIt) {
    m_spool.AddPrinter("Alpha", kDriver, kUsbPort);
    m_spool.AddPrinter("Beta", kDriver, kUsbPort);
    ExpectMessage(kMsgNoPrinterSelected);
    m_script.expectModal<CSelectPrinterDlg>(IDD_SELECT_PRINTER, [](CSelectPrinterDlg& dlg) {
        // The notification is sent through the ui::Dialog reference as if it came from the list
        // control.
        ui::Dialog& notified = dlg;
        List(dlg).clearSelection();
        notified.OnNotify(IDC_PRINTER_LIST, ui::Notification::DoubleClicked);  // nothing happens
        Click(dlg, ui::IDOK);                                                  // the message
        Select(dlg, "Beta");
        notified.OnNotify(IDC_PRINTER_LIST, ui::Notification::DoubleClicked);  // chooses
    });
    m_dlg.m_startupDone = 1;
    EXPECT_EQ(m_dlg.DoModal(), ui::IDOK);
    EXPECT_EQ(m_dlg.m_printerName, "Beta");
    // Only the OK without a selection showed a message; the double-click on an empty selection
    // showed none.
    EXPECT_EQ(m_script.shownMessages().size(), 1U);
}

// A printer on FILE: is refused with an information message while another row exists, and the
// dialog stays open for a second choice.
TEST_F(PrinterSelection, FilePortWithSeveralRowsAsksForAnotherPrinter) {
    m_spool.AddPrinter("File", kDriver, kFilePort);
    m_spool.AddPrinter("Usb", kDriver, kUsbPort);
    m_script.expectMessage(std::string(kMsgFilePrinter), ui::IDOK);
    m_script.expectModal<CSelectPrinterDlg>(IDD_SELECT_PRINTER, [](CSelectPrinterDlg& dlg) {
        Select(dlg, "File");
        Click(dlg, ui::IDOK);  // the FILE message; the dialog stays
        Select(dlg, "Usb");
        Click(dlg, ui::IDOK);
    });
    EXPECT_EQ(m_dlg.DoModal(), ui::IDOK);
    EXPECT_EQ(m_dlg.m_printerName, "Usb");
    EXPECT_EQ(m_script.shownMessages().at(0).style, ui::MB_OK | ui::MB_ICONINFORMATION);
}

// With startupDone 0 the message comes without a dialog; with 1 the dialog is shown first and its
// OK leads to the message and the exit.
TEST_F(PrinterSelection, FilePortAsTheOnlyRowEndsTheProgramWithStatus1) {
    m_spool.AddPrinter("File", kDriver, kFilePort);
    for (int startupDone : {0, 1}) {
        SCOPED_TRACE(startupDone);
        // Queued for each round, since the message is shown in both.
        ExpectMessage(kMsgFileOnlyPrinter);
        if (startupDone == 1) {  // after start-up the dialog waits for the user
            m_script.expectModal<CSelectPrinterDlg>(IDD_SELECT_PRINTER,
                                                    [](CSelectPrinterDlg& dlg) { Click(dlg, ui::IDOK); });
        }
        m_dlg.m_startupDone = startupDone;
        EXPECT_THROW(m_dlg.DoModal(), ui::ProcessExit);
        EXPECT_EQ(m_script.exitStatus(), 1);
        EXPECT_EQ(m_script.shownMessages().back().style, ui::MB_OK | ui::MB_ICONEXCLAMATION);
    }
    // One dialog over both rounds: only the round after start-up opened it.
    EXPECT_EQ(m_script.shownDialogs(), std::vector<int>{IDD_SELECT_PRINTER});
}

// With startupDone 0 a single printer is chosen without any dialog, filling the same members an OK
// would.
TEST_F(PrinterSelection, SinglePrinterIsTakenWithoutAskingOnlyDuringStartUp) {
    m_spool.AddPrinter("Only", kDriver, kUsbPort);

    m_dlg.m_startupDone = 0;  // no dialog is driven: the choice is made at once
    EXPECT_EQ(m_dlg.DoModal(), ui::IDOK);
    EXPECT_EQ(m_dlg.m_printerName, "Only");
    EXPECT_EQ(m_dlg.m_portName, kUsbPort);
    EXPECT_EQ(m_dlg.m_connectionKind, kConnectionUsbPort);
    EXPECT_EQ(m_dlg.m_printerCount, 1);
    EXPECT_TRUE(m_script.shownDialogs().empty());

    // After start-up the same single printer is offered in the dialog, preselected.
    m_dlg.m_startupDone = 1;
    m_script.expectModal<CSelectPrinterDlg>(IDD_SELECT_PRINTER, [](CSelectPrinterDlg& dlg) {
        EXPECT_EQ(SelectedName(dlg), "Only");
        Click(dlg, ui::IDCANCEL);
    });
    EXPECT_EQ(m_dlg.DoModal(), ui::IDCANCEL);
}

// The address dialog's result decides whether a network printer is taken, and its address and port
// end up in m_dlg.
TEST_F(PrinterSelection, NetworkPrinterTakesTheAddressDialogsAddress) {
    m_spool.AddPrinter("Net", kDriver, kNetworkPort);
    m_dlg.m_startupDone = 0;

    // Start-up with a single network printer: the address dialog at once.
    // Its Cancel brings the selection back with the single row, which the
    // user confirms; the address dialog then ends with OK.
    ExpectMessage(kMsgNoAddressStore);
    // Cancel in the address dialog does not end the selection: it returns to the printer list.
    m_script.expectModal<CNetAddressDlg>(IDD_NET_ADDRESS,
                                         [](CNetAddressDlg& dlg) { Click(dlg, ui::IDCANCEL); });
    m_script.expectModal<CSelectPrinterDlg>(IDD_SELECT_PRINTER, [](CSelectPrinterDlg& dlg) {
        EXPECT_EQ(ShownRows(dlg), (Rows{{"Net", kNetworkPort}}));
        // The selection is reopened with the chosen name and port cleared.
        EXPECT_EQ(dlg.m_printerName, "");
        EXPECT_EQ(dlg.m_portName, "");
        Click(dlg, ui::IDOK);
    });
    // The store is still missing, so the same message comes before the second address dialog.
    ExpectMessage(kMsgNoAddressStore);
    m_script.expectModal<CNetAddressDlg>(IDD_NET_ADDRESS, [](CNetAddressDlg& dlg) {
        dlg.GetDlgItemAs<ui::IpAddressControl>(IDC_NET_IP_ADDRESS)->SetAddress({10, 1, 2, 3});
        // The port number is kept as text, as m_portNumber shows below.
        dlg.GetDlgItemAs<QLineEdit>(IDC_NET_PORT_NUMBER)->setText("20000");
        Click(dlg, ui::IDOK);
    });

    ASSERT_EQ(m_dlg.DoModal(), ui::IDOK);
    EXPECT_EQ(m_dlg.m_printerName, "Net");
    EXPECT_EQ(m_dlg.m_portName, kNetworkPort);
    EXPECT_EQ(m_dlg.m_connectionKind, kConnectionNetwork);
    EXPECT_EQ(m_dlg.m_ipAddress, (std::array<std::uint8_t, 4>{10, 1, 2, 3}));
    EXPECT_EQ(m_dlg.m_portNumber, "20000");
    EXPECT_EQ(m_script.shownDialogs(),
              (std::vector<int>{IDD_NET_ADDRESS, IDD_SELECT_PRINTER, IDD_NET_ADDRESS}));

    // The store is written into the current directory, which the fixture made the temporary
    // folder.
    std::ifstream store(m_directory.path() / "SetIP", std::ios::binary);
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(store),
                                          std::istreambuf_iterator<char>()};
    // The four address bytes set above, followed by the port 20000, 0x4E20, low byte first in four
    // bytes.
    EXPECT_EQ(bytes, (std::vector<std::uint8_t>{0x0A, 0x01, 0x02, 0x03, 0x20, 0x4E, 0x00, 0x00}));
}

TEST_F(PrinterSelection, NameThatIsNotUtf8ReachesTheMembersUnchanged) {
    // 0xFF and 0xFE never occur in UTF-8, so the name only survives if its bytes pass through the
    // list row unchanged.
    const std::string name = "T410 \xff\xfe";
    m_spool.AddPrinter(name, kDriver, kUsbPort);
    m_dlg.m_startupDone = 0;
    ASSERT_EQ(m_dlg.DoModal(), ui::IDOK);
    EXPECT_EQ(m_dlg.m_printerName, name);

    m_dlg.m_startupDone = 1;  // and it is found again for the preselection
    // "A first" sorts before "T410", putting the earlier choice at row 1, where the preselection
    // must find it by its raw bytes.
    m_spool.AddPrinter("A first", kDriver, kUsbPort);
    m_script.expectModal<CSelectPrinterDlg>(IDD_SELECT_PRINTER, [](CSelectPrinterDlg& dlg) {
        EXPECT_EQ(List(dlg).currentItem(), List(dlg).topLevelItem(1));
        Click(dlg, ui::IDOK);
    });
    ASSERT_EQ(m_dlg.DoModal(), ui::IDOK);
    EXPECT_EQ(m_dlg.m_printerName, name);
}

// The main window's way in: at start-up a single row that asks nothing of
// the user is taken without a dialog, with the members the dialog would give;
// every other start-up opens the dialog over the rows already listed.
TEST(PrinterSelectionChoose, AtStartUpTakesAQuietSingleRowAndOpensTheDialogOtherwise) {
    struct Case {
        const char* what;
        std::vector<std::array<std::string, 2>> printers;  // name, port
        std::optional<int> quietKind;                      // nothing: the dialog opens and is cancelled
        std::string_view message;                          // shown before the dialog opens, if any
    };
    // Single rows on USB and local ports are taken without asking; an unsupported single port
    // shows its message and then the dialog; two printers open the dialog.
    const Case cases[] = {
        {"USB port, a name not in UTF-8", {{"T410 \xff\xfe", kUsbPort}}, kConnectionUsbPort, {}},
        {"local port", {{"Local", kLocalPort}}, kConnectionLocalPort, {}},
        {"unsupported port", {{"English local", kEnglishLocalPort}}, std::nullopt, kMsgUnsupportedPort},
        {"two printers", {{"Beta", kUsbPort}, {"Alpha", kLocalPort}}, std::nullopt, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh spool per case with the three ports the cases use.
        tgtest::SpoolRoot spool;
        spool.AddPort(kUsbPort, "USB の仮想プリンタ ポート");
        spool.AddPort(kLocalPort, "ローカル ポート");
        spool.AddPort(kEnglishLocalPort, "Local Port");
        Rows installed;
        for (const auto& [name, port] : c.printers) {
            spool.AddPrinter(name, kDriver, port);
            installed.emplace_back(name, port);
        }
        // Sorted as the dialog sorts its rows, so Alpha comes before Beta in the two-printer case.
        std::sort(installed.begin(), installed.end());
        ui::UiScript script([](const std::string& message) { ADD_FAILURE() << message; });
        if (!c.message.empty()) {
            script.expectMessage(std::string(c.message), ui::IDOK);
        }
        if (!c.quietKind) {
            script.expectModal<CSelectPrinterDlg>(IDD_SELECT_PRINTER, [&](CSelectPrinterDlg& dlg) {
                Rows shown;
                auto& list = *dlg.GetDlgItemAs<QTreeWidget>(IDC_PRINTER_LIST);
                for (int i = 0; i < list.topLevelItemCount(); ++i) {
                    shown.emplace_back(list.topLevelItem(i)->text(0).toStdString(),
                                       list.topLevelItem(i)->text(1).toStdString());
                }
                EXPECT_EQ(shown, installed);
                dlg.GetDlgItemAs<QPushButton>(ui::IDCANCEL)->click();
            });
        }
        CSelectPrinterDlg dlg;
        // A sentinel: a cancelled dialog must leave it at 7.
        dlg.m_connectionKind = 7;
        EXPECT_EQ(dlg.Choose(), c.quietKind ? ui::IDOK : ui::IDCANCEL);
        // Every case uses kDriver, so all installed printers are counted, also when the dialog is
        // cancelled.
        EXPECT_EQ(dlg.m_printerCount, static_cast<int>(c.printers.size()));
        if (c.quietKind) {
            EXPECT_EQ(dlg.m_printerName, c.printers.front()[0]);
            EXPECT_EQ(dlg.m_portName, c.printers.front()[1]);
            EXPECT_EQ(dlg.m_connectionKind, *c.quietKind);
            EXPECT_TRUE(script.shownDialogs().empty());
            EXPECT_TRUE(script.shownMessages().empty());
        } else {
            EXPECT_EQ(dlg.m_connectionKind, 7);
            EXPECT_EQ(script.shownDialogs(), std::vector<int>{IDD_SELECT_PRINTER});
        }
    }
}
