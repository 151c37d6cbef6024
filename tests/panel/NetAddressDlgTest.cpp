// SPDX-License-Identifier: Apache-2.0
// The network address dialog driven through the modal seam: what it offers
// at opening, the port rules at OK, and what reaches the store "SetIP".
#include "CNetAddressDlg.h"
#include "PanelMessages.h"
#include "ScopedCurrentDirectory.h"
#include "resource.h"
#include "temporary_directory.h"
#include "ui/DialogResult.h"
#include "ui/FileDialog.h"
#include "ui/IpAddressControl.h"
#include "ui/MessageBox.h"
#include "ui/UiScript.h"

#include <QDialog>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;
using Octets = ui::IpAddressControl::Octets;

// The stored record is eight bytes: the four address octets, then the port as a 32-bit
// little-endian value. Here 0x20 + 0x4E*256 = 20000, and the top two bytes are zero.
const Bytes kStored_10_1_2_3_20000{0x0A, 0x01, 0x02, 0x03, 0x20, 0x4E, 0x00, 0x00};

// Each test gets a fresh temporary folder made current, so the dialog's relative "SetIP" lands
// there. m_directory is declared before m_inDirectory, so the folder exists before it becomes
// current. Destruction runs in reverse, so the previous directory is restored before the folder is
// removed. Any dialog or message the script was not told to expect becomes a test failure.
class NetAddressDialog : public ::testing::Test {
protected:
    // A missing store reads as an empty vector, because the unopened stream yields no characters.
    Bytes StoreBytes() const {
        std::ifstream in(m_directory.path() / "SetIP", std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    bool StoreExists() const { return std::filesystem::exists(m_directory.path() / "SetIP"); }
    // Truncation makes a short record fully replace longer contents, rather than leaving old bytes
    // past its end.
    void WriteStore(const Bytes& bytes) const {
        std::ofstream out(m_directory.path() / "SetIP", std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }

    static Octets Address(CNetAddressDlg& dlg) {
        return dlg.GetDlgItemAs<ui::IpAddressControl>(IDC_NET_IP_ADDRESS)->GetAddress();
    }
    static std::string PortField(CNetAddressDlg& dlg) { return dlg.GetDlgItemText(IDC_NET_PORT_NUMBER); }
    static void Enter(CNetAddressDlg& dlg, const Octets& address, const QString& port) {
        dlg.GetDlgItemAs<ui::IpAddressControl>(IDC_NET_IP_ADDRESS)->SetAddress(address);
        dlg.GetDlgItemAs<QLineEdit>(IDC_NET_PORT_NUMBER)->setText(port);
    }
    static void Click(CNetAddressDlg& dlg, int buttonId) { dlg.GetDlgItemAs<QPushButton>(buttonId)->click(); }

    tgtest::TemporaryDirectory m_directory;
    paneltest::ScopedCurrentDirectory m_inDirectory{m_directory.path()};
    ui::UiScript m_script{[](const std::string& message) {
        ADD_FAILURE() << message;
    }};
};

}  // namespace

TEST_F(NetAddressDialog, OpeningShowsTheStoreOrTheDefaults) {
    struct Case {
        const char* what;
        std::optional<Bytes> store;
        bool missingMessage;
        Octets address;
        std::string port;
    };
    const Case cases[] = {
        {"first use", std::nullopt, true, {192, 168, 10, 20}, "12000"},
        {"stored", kStored_10_1_2_3_20000, false, {10, 1, 2, 3}, "20000"},
        {"longer file: first 8 bytes",
         Bytes{10, 1, 2, 3, 0x20, 0x4E, 0, 0, 0xFF, 0xFF},
         false,
         {10, 1, 2, 3},
         "20000"},
        {"cut short", Bytes{10, 1, 2, 3, 0x20, 0x4E, 0}, true, {192, 168, 10, 20}, "12000"},
        {"empty file", Bytes{}, true, {192, 168, 10, 20}, "12000"},
        {"port out of range", Bytes{10, 1, 2, 3, 5, 0, 0, 0}, false, {10, 1, 2, 3}, "5"},
        {"negative port", Bytes{10, 1, 2, 3, 0x2E, 0xFB, 0xFF, 0xFF}, false, {10, 1, 2, 3}, "-1234"},
        {"port too long to show", Bytes{10, 1, 2, 3, 0x40, 0xE2, 0x01, 0x00}, false, {10, 1, 2, 3}, "12000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Removing the store first keeps one case's file from leaking into the next.
        std::filesystem::remove(m_directory.path() / "SetIP");
        if (c.store) {
            WriteStore(*c.store);
        }
        if (c.missingMessage) {
            m_script.expectMessage(std::string(kMsgNoAddressStore), ui::IDOK);
        }
        // The script holds this handler until DoModal opens the dialog. Cancelling there means any
        // write afterwards could only come from opening.
        m_script.expectModal<CNetAddressDlg>(IDD_NET_ADDRESS, [&](CNetAddressDlg& dlg) {
            EXPECT_EQ(Address(dlg), c.address);
            EXPECT_EQ(PortField(dlg), c.port);
            Click(dlg, ui::IDCANCEL);
        });
        CNetAddressDlg dlg;
        EXPECT_EQ(dlg.DoModal(), ui::IDCANCEL);
        EXPECT_EQ(StoreExists(), c.store.has_value()) << "opening or cancelling never writes";
    }
    // back() is the last message shown across all cases, here from the "empty file" case; store
    // messages carry the exclamation icon.
    EXPECT_EQ(m_script.shownMessages().back().style, ui::MB_OK | ui::MB_ICONEXCLAMATION);
}

// The field is cut to its first five characters before the 10000 to 65535 test. So "123456" stores
// 12345 and "12000abc" stores 12000. " 12000" becomes " 1200" and is refused.
TEST_F(NetAddressDialog, ConfirmingTakesFiveCharactersAndTheRange10000To65535) {
    struct Case {
        QString field;
        std::optional<int> stored;  // nothing: refused with the range message
    };
    const Case cases[] = {
        {"10000", 10000},     {"65535", 65535},       {"123456", 12345},        {"655350", 65535},
        {"12000abc", 12000},  {"9999", std::nullopt}, {"65536", std::nullopt},  {"0", std::nullopt},
        {"-1", std::nullopt}, {"", std::nullopt},     {" 12000", std::nullopt}, {"abc", std::nullopt},
    };
    // A known store lets each refused case check that nothing was written.
    WriteStore(kStored_10_1_2_3_20000);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field.toStdString());
        // The range message is expected while the dialog is still open, so it must be queued
        // before the modal handler clicks OK.
        if (!c.stored) {
            m_script.expectMessage(std::string(kMsgPortOutOfRange), ui::IDOK);
        }
        m_script.expectModal<CNetAddressDlg>(IDD_NET_ADDRESS, [&](CNetAddressDlg& dlg) {
            Enter(dlg, {10, 9, 8, 7}, c.field);
            Click(dlg, ui::IDOK);
            // A refusal leaves the dialog open. The selected text is the whole field as typed, not
            // its five-character cut.
            if (!c.stored) {  // still open, focus on the port field with its text selected
                EXPECT_EQ(dlg.window()->focusWidget(), dlg.GetDlgItem(IDC_NET_PORT_NUMBER));
                EXPECT_EQ(dlg.GetDlgItemAs<QLineEdit>(IDC_NET_PORT_NUMBER)->selectedText(), c.field);
                Click(dlg, ui::IDCANCEL);
            }
        });
        const Bytes before = StoreBytes();
        CNetAddressDlg dlg;
        const int result = dlg.DoModal();
        if (c.stored) {
            EXPECT_EQ(result, ui::IDOK);
            EXPECT_EQ(dlg.m_ipAddress, (Octets{10, 9, 8, 7}));
            EXPECT_EQ(dlg.m_portNumber, std::to_string(*c.stored));
            // The expected record splits the port into a low and a high byte. For example, 12345 =
            // 0x3039 gives 0x39, 0x30, 0, 0.
            const auto port = static_cast<std::uint32_t>(*c.stored);
            EXPECT_EQ(StoreBytes(), (Bytes{10, 9, 8, 7, static_cast<std::uint8_t>(port & 0xFF),
                                           static_cast<std::uint8_t>(port >> 8), 0, 0}));
        } else {
            EXPECT_EQ(result, ui::IDCANCEL);
            EXPECT_EQ(StoreBytes(), before) << "Cancel after the range message writes nothing";
            // The range message uses the information icon, unlike the exclamation of the store
            // messages.
            EXPECT_EQ(m_script.shownMessages().back().style, ui::MB_OK | ui::MB_ICONINFORMATION);
        }
    }
}

TEST_F(NetAddressDialog, ConfirmedAddressIsStoredAndOfferedNextTime) {
    m_script.expectMessage(std::string(kMsgNoAddressStore), ui::IDOK);
    m_script.expectModal<CNetAddressDlg>(IDD_NET_ADDRESS, [](CNetAddressDlg& dlg) {
        Enter(dlg, {10, 1, 2, 3}, "20000");
        Click(dlg, ui::IDOK);
    });
    m_script.expectModal<CNetAddressDlg>(IDD_NET_ADDRESS, [](CNetAddressDlg& dlg) {
        EXPECT_EQ(Address(dlg), (Octets{10, 1, 2, 3}));
        EXPECT_EQ(PortField(dlg), "20000");
        Enter(dlg, {0, 0, 0, 0}, "12000");  // 0.0.0.0 is not this dialog's business
        Click(dlg, ui::IDOK);
    });

    CNetAddressDlg first;
    ASSERT_EQ(first.DoModal(), ui::IDOK);
    EXPECT_EQ(StoreBytes(), kStored_10_1_2_3_20000);
    CNetAddressDlg second;
    ASSERT_EQ(second.DoModal(), ui::IDOK);
    EXPECT_EQ(second.m_ipAddress, (Octets{0, 0, 0, 0}));
    EXPECT_EQ(StoreBytes(), (Bytes{0, 0, 0, 0, 0xE0, 0x2E, 0, 0}));
}

// Both messages are expected in order: the missing store at opening, then the failed save at OK.
// The dialog still returns IDOK with the entered values in its members.
TEST_F(NetAddressDialog, UnwritableFolderReportsButStillConfirms) {
    // The current directory is removed while in use: nothing can be created
    // in it, whatever the user's rights.
    tgtest::TemporaryDirectory doomed;
    // inDoomed is declared after doomed, so the earlier current directory is restored before
    // doomed is cleaned up.
    paneltest::ScopedCurrentDirectory inDoomed(doomed.path());
    // On POSIX an empty current directory can be removed, after which no entry can be created in
    // it.
    std::filesystem::remove(doomed.path());

    m_script.expectMessage(std::string(kMsgNoAddressStore), ui::IDOK);
    m_script.expectMessage(std::string(kMsgAddressStoreNotSaved), ui::IDOK);
    m_script.expectModal<CNetAddressDlg>(IDD_NET_ADDRESS, [](CNetAddressDlg& dlg) {
        Enter(dlg, {10, 1, 2, 3}, "20000");
        Click(dlg, ui::IDOK);
    });
    CNetAddressDlg dlg;
    EXPECT_EQ(dlg.DoModal(), ui::IDOK);
    EXPECT_EQ(dlg.m_ipAddress, (Octets{10, 1, 2, 3}));
    EXPECT_EQ(dlg.m_portNumber, "20000");
    EXPECT_EQ(m_script.shownMessages().back().style, ui::MB_OK | ui::MB_ICONEXCLAMATION);
}

// The store path is relative, so it follows whatever folder is current when the dialog opens.
TEST_F(NetAddressDialog, StoreFollowsTheFolderOfAChosenSettingsFile) {
    // The file dialogs leave the current directory in the folder of the file
    // chosen, and the store is looked for there from then on.
    const std::filesystem::path settingsFolder = m_directory.path() / "settings";
    std::filesystem::create_directory(settingsFolder);
    WriteStore(kStored_10_1_2_3_20000);

    // The scripted answer is a file in settingsFolder, which the file dialog makes the current
    // directory.
    m_script.expectFileDialog((settingsFolder / "label.dat").string());
    ui::FileDialog choose(true, "dat", "*.dat", ui::OFN_HIDEREADONLY | ui::OFN_OVERWRITEPROMPT, "D|*.dat||");
    ASSERT_EQ(choose.DoModal(), ui::IDOK);

    // settingsFolder has no store yet, so the missing-store message and the defaults appear even
    // though the first folder holds one.
    m_script.expectMessage(std::string(kMsgNoAddressStore), ui::IDOK);
    m_script.expectModal<CNetAddressDlg>(IDD_NET_ADDRESS, [](CNetAddressDlg& dlg) {
        EXPECT_EQ(Address(dlg), (Octets{192, 168, 10, 20}));
        Enter(dlg, {10, 4, 5, 6}, "30000");
        Click(dlg, ui::IDOK);
    });
    CNetAddressDlg dlg;
    ASSERT_EQ(dlg.DoModal(), ui::IDOK);
    EXPECT_EQ(StoreBytes(), kStored_10_1_2_3_20000) << "the store of the first folder is untouched";
    // This reads settingsFolder directly, because StoreBytes always looks in m_directory. 30000 =
    // 0x7530 gives 0x30, 0x75.
    std::ifstream moved(settingsFolder / "SetIP", std::ios::binary);
    EXPECT_EQ(Bytes(std::istreambuf_iterator<char>(moved), std::istreambuf_iterator<char>()),
              (Bytes{10, 4, 5, 6, 0x30, 0x75, 0, 0}));
}
