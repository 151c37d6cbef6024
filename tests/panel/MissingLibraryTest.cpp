// SPDX-License-Identifier: Apache-2.0
// The transfers when the link library cannot be found: this program is built
// into a folder of its own, without libtglink.so beside it.
#include "CSelectPrinterDlg.h"
#include "PrinterTransfers.h"
#include "SettingsImageSet.h"
#include "TestTransferHost.h"
#include "TransferMessages.h"
#include "resource.h"
#include "ui/ProcessExit.h"
#include "ui/UiScript.h"

#include <QPushButton>

#include <gtest/gtest.h>

#include <functional>

TEST(MissingLibrary, EveryTransferEndsTheProgramWithStatus0) {
    struct Case {
        const char* what;
        int sendButton;  // the send choice dialog's answer; 0 for a read
    };
    const Case cases[] = {
        {"send", ui::IDOK},
        {"cancelled send", ui::IDCANCEL},
        {"read", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CSelectPrinterDlg selection;
        selection.m_printerName = "KVT Tagstamper T410";
        selection.m_portName = "USB001";
        SettingsImageSet images;
        images.m_imagePrinter.SetAdjust(TG_thermalDensity, 2);
        const SettingsImageSet before = images;
        paneltest::TestTransferHost host;
        PrinterTransfers transfers(images, selection, host);
        ui::UiScript script([](const std::string& message) { ADD_FAILURE() << message; });
        if (c.sendButton != 0) {
            script.expectModal(IDD_SEND_SELECT, [&c](ui::Dialog& dlg) {
                dlg.GetDlgItemAs<QPushButton>(c.sendButton)->click();
            });
        }
        script.expectMessage(std::string(kMsgLibraryMissing), ui::IDOK);

        EXPECT_THROW(c.sendButton != 0 ? transfers.Send() : transfers.Read(), ui::ProcessExit);
        EXPECT_EQ(script.exitStatus(), 0);
        EXPECT_EQ(images.m_imagePrinter, before.m_imagePrinter);
        EXPECT_EQ(host.imagesShown, 0);
    }
}
