// SPDX-License-Identifier: Apache-2.0
// A settings file round trip with the simulated printer: the settings read
// from the printer are saved, changed, and loaded back byte for byte.
#include "CSelectPrinterDlg.h"
#include "ConnectionKind.h"
#include "FileContent.h"
#include "PanelMessages.h"
#include "PrinterTransfers.h"
#include "ScopedCurrentDirectory.h"
#include "SettingsFileCommands.h"
#include "SettingsImageSet.h"
#include "TestTransferHost.h"
#include "TransferMessages.h"
#include "sim_process.h"
#include "temporary_directory.h"
#include "temporary_spool_root.h"
#include "ui/DialogResult.h"
#include "ui/UiScript.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The test reads the settings from the simulated printer, saves them to a file, changes two values
// and opens the file again. It expects the file to match the printer image byte for byte, and it
// expects opening the file to undo both changes.
TEST(SettingsFileRoundTrip, PrinterSettingsSavedChangedAndLoadedBackByteForByte) {
    tgtest::TemporaryDirectory folder;
    // The current directory stays in the temporary folder until the test ends, so anything the
    // panel writes relative to it is removed along with the folder.
    const paneltest::ScopedCurrentDirectory inFolder(folder.path());
    tgtest::SimProcess sim({"--device", "unix:" + (folder.path() / "device").string()});
    // Setting DIP switch 3 on the simulator gives the read a value it can only have obtained from
    // the device, which is checked as TG_dipSwitch3 equal to 1.
    ASSERT_EQ(sim.control("dip 3 1"), "ok");
    tgtest::SpoolRoot spool;
    // The port's target is the simulator's device socket, so the printer added next on this port
    // reaches the simulator.
    spool.AddPort("USB001", "USB の仮想プリンタ ポート", "unix:" + sim.devicePath());
    spool.AddPrinter("KVT Tagstamper T410", "KVT Tagstamper T4103", "USB001");
    CSelectPrinterDlg selection;
    selection.m_connectionKind = kConnectionUsbPort;
    selection.m_printerName = "KVT Tagstamper T410";
    selection.m_portName = "USB001";
    selection.m_startupDone = 1;
    SettingsImageSet images;
    paneltest::TestTransferHost host;
    PrinterTransfers transfers(images, selection, host);
    SettingsFileCommands files(images, host, folder.path().string());
    // Any unexpected or unmet step of the script becomes a test failure. Each expected message or
    // file dialog is queued before the call that shows it, and in the order in which that call
    // shows them.
    ui::UiScript script([](const std::string& message) { ADD_FAILURE() << message; });

    script.expectMessage(std::string(kMsgAskRead), ui::IDYES);
    script.expectMessage(std::string(kMsgReadDone), ui::IDOK);
    ASSERT_EQ(transfers.Read(), 0);
    // The image is copied, not referenced, so it stays the printer's version while the current
    // image is edited later.
    const SettingsImage fromPrinter = images.m_imageCurrent;
    ASSERT_TRUE(fromPrinter.HasHeader());
    ASSERT_EQ(fromPrinter.Param(TG_dipSwitch3), 1);

    const std::string file = (folder.path() / "printer.dat").string();
    script.expectFileDialog(file);
    ASSERT_EQ(files.Save(), 0);
    EXPECT_EQ(paneltest::FileBytes(file),
              std::vector<std::uint8_t>(fromPrinter.bytes().begin(), fromPrinter.bytes().end()));

    // Two edits make the current image differ from the file. Open must therefore first ask whether
    // to discard them, and the script answers yes.
    images.m_imageCurrent.SetAdjust(TG_thermalDensity, 4);
    images.m_imageCurrent.SetAddressValue(TG_port, 23456);
    script.expectMessage(std::string(kMsgDiscardChanges), ui::IDYES);
    script.expectFileDialog(file);
    files.Open();
    // The file holds exactly the printer's bytes, so after opening it the current and saved copies
    // equal the read image and nothing counts as changed against the printer.
    EXPECT_EQ(images.m_imageCurrent, fromPrinter);
    EXPECT_EQ(images.m_imageSaved, fromPrinter);
    EXPECT_FALSE(images.ChangedAgainstPrinter());
}

}  // namespace
