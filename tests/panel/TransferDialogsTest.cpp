// SPDX-License-Identifier: Apache-2.0
// The send choice dialog and the read failure dialog.
#include "CReadFailDlg.h"
#include "CSelectPrinterDlg.h"
#include "CSendSelectDlg.h"
#include "PrinterTransfers.h"
#include "SettingsImageSet.h"
#include "TestTransferHost.h"
#include "resource.h"
#include "ui/UiScript.h"

#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Turns every message the script reports into a non-fatal gtest failure, so the test keeps
// running.
ui::UiScript::FailureReporter FailTest() {
    return [](const std::string& message) {
        ADD_FAILURE() << message;
    };
}

// Looks the control up by id as a button and clicks it, which emits the same signals a user's
// click would.
void Click(const ui::Dialog& dlg, int id) {
    dlg.GetDlgItemAs<QAbstractButton>(id)->click();
}

}  // namespace

TEST(SendSelectDlg, ClicksAskForTheDataCheckExceptSendAll) {
    int dataChecks = 0;
    // The callback counts how often the dialog asks for a data check.
    CSendSelectDlg dlg([&dataChecks] { ++dataChecks; });
    ui::UiScript script(FailTest());
    script.expectModal(IDD_SEND_SELECT, [&dataChecks](ui::Dialog& shown) {
        // Each pair holds a button id and the number of data checks one click on it must add: one
        // for every choice except Send all. Send all is clicked last, so OK returns its value, 3.
        const std::pair<int, int> clicks[] = {
            {IDC_SEND_ALL, 0},           {IDC_SEND_ADJUST, 1}, {IDC_SEND_ADDRESS, 1}, {IDC_SEND_RFID, 1},
            {IDC_SEND_EVERY_SETTING, 1}, {IDC_SEND_PARAM, 1},  {IDC_SEND_ALL, 0},
        };
        for (const auto& [id, checks] : clicks) {
            const int before = dataChecks;
            Click(shown, id);
            EXPECT_EQ(dataChecks - before, checks) << id;
        }
        Click(shown, ui::IDOK);
    });
    EXPECT_EQ(dlg.SelectChoice(), 3);
}

TEST(SendSelectDlg, ParameterSettingsArePreselectedEachTime) {
    CSendSelectDlg dlg([] {});
    ui::UiScript script(FailTest());
    const auto choose = [&script](int id) {
        // Every time the dialog opens, the parameter choice is checked and the RFID and
        // every-setting choices are hidden. click() still selects a hidden radio button.
        script.expectModal(IDD_SEND_SELECT, [id](ui::Dialog& shown) {
            EXPECT_TRUE(shown.GetDlgItemAs<QRadioButton>(IDC_SEND_PARAM)->isChecked());
            EXPECT_FALSE(shown.GetDlgItemAs<QRadioButton>(IDC_SEND_RFID)->isVisibleTo(shown.window()));
            EXPECT_FALSE(
                shown.GetDlgItemAs<QRadioButton>(IDC_SEND_EVERY_SETTING)->isVisibleTo(shown.window()));
            Click(shown, id);
            Click(shown, ui::IDOK);
        });
    };
    // Each pair holds a choice id and the value SelectChoice must return for it, with one dialog
    // shown per pair.
    const std::pair<int, int> choices[] = {
        {IDC_SEND_ADDRESS, 2}, {IDC_SEND_PARAM, 0},         {IDC_SEND_ADJUST, 1},
        {IDC_SEND_RFID, 4},    {IDC_SEND_EVERY_SETTING, 5},
    };
    for (const auto& [id, choice] : choices) {
        choose(id);
        EXPECT_EQ(dlg.SelectChoice(), choice) << id;
    }

    // Cancel and the close box give -1.
    script.expectModal(IDD_SEND_SELECT, [](ui::Dialog& shown) { Click(shown, ui::IDCANCEL); });
    EXPECT_EQ(dlg.SelectChoice(), CSendSelectDlg::kCancelled);
    // reject() stands in for the close box.
    script.expectModal(IDD_SEND_SELECT, [](ui::Dialog& shown) { shown.window()->reject(); });
    EXPECT_EQ(dlg.SelectChoice(), CSendSelectDlg::kCancelled);
}

TEST(SendSelectDlg, HiddenChoiceSendsNothing) {
    CSelectPrinterDlg selection;
    selection.m_printerName = "KVT Tagstamper T410";
    selection.m_portName = "USB001";
    SettingsImageSet images;
    // The current image's thermal density of 4 differs from the printer image's 2, so a send that
    // reached the printer image would change the 2 checked at the end.
    images.m_imageCurrent.SetAdjust(TG_thermalDensity, 4);
    images.m_imagePrinter.SetAdjust(TG_thermalDensity, 2);
    paneltest::TestTransferHost host;
    PrinterTransfers transfers(images, selection, host);
    ui::UiScript script(FailTest());
    script.expectModal(IDD_SEND_SELECT, [](ui::Dialog& shown) {
        Click(shown, IDC_SEND_EVERY_SETTING);
        Click(shown, ui::IDOK);
    });
    // The every-setting choice, value 5, makes Send return 0 without showing any message.
    EXPECT_EQ(transfers.Send(), 0);
    EXPECT_TRUE(script.shownMessages().empty());
    EXPECT_EQ(images.m_imagePrinter.Adjust(TG_thermalDensity), 2);
}

TEST(ReadFailDlg, ButtonsAndCloseBox) {
    // Each case holds one way of closing the dialog, the DoModal result it must give and the
    // m_quit value it must leave.
    struct Case {
        std::function<void(ui::Dialog&)> answer;
        int result;
        int quit;
    };
    // The quit button closes like OK but sets m_quit to 1. The close box answers like Cancel.
    const Case cases[] = {
        {[](ui::Dialog& shown) { Click(shown, ui::IDOK); }, ui::IDOK, 0},
        {[](ui::Dialog& shown) { Click(shown, ui::IDCANCEL); }, ui::IDCANCEL, 0},
        {[](ui::Dialog& shown) { Click(shown, IDC_READ_FAIL_QUIT); }, ui::IDOK, 1},
        {[](ui::Dialog& shown) { shown.window()->reject(); }, ui::IDCANCEL, 0},
    };
    ui::UiScript script(FailTest());
    for (const Case& c : cases) {
        // A fresh dialog for each case, so m_quit never carries over from the case before.
        CReadFailDlg dlg;
        script.expectModal(IDD_READ_FAIL, [&c](ui::Dialog& shown) {
            EXPECT_EQ(shown.GetDlgItemText(IDC_READ_FAIL_QUIT), "終　了(&E)");
            // The control at index 2 is a label that must hold a picture.
            const auto* icon = dynamic_cast<QLabel*>(shown.controlAt(2));
            ASSERT_NE(icon, nullptr);
            EXPECT_FALSE(icon->pixmap().isNull());
            c.answer(shown);
        });
        EXPECT_EQ(dlg.DoModal(), c.result);
        EXPECT_EQ(dlg.m_quit, c.quit);
    }
}
