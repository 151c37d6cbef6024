// SPDX-License-Identifier: Apache-2.0
// The network settings page: the port check the main window asks for, what
// a refusal leaves in the image, addresses and radio choices.
#include "CForm_IP.h"
#include "FormResource.h"
#include "PanelMessages.h"
#include "tglink.h"
#include "ui/DialogResult.h"
#include "ui/IpAddressControl.h"
#include "ui/MessageBox.h"
#include "ui/UiScript.h"

#include <QLineEdit>
#include <QRadioButton>

#include <gtest/gtest.h>

namespace {

using Octets = SettingsImage::Octets;

// Each test gets a fresh page, created without a parent. SetUp asserts the creation, so a page
// that fails to build stops the test before any control is looked up.
class IpForm : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(m_page.Create(nullptr)); }

    void SetPortText(const char* text) { m_page.SetDlgItemText(IDC_FORM_PORT, text); }
    ui::IpAddressControl* Address(int id) { return m_page.GetDlgItemAs<ui::IpAddressControl>(id); }

    // Builds a complete address record. Per the next test, DHCP/BOOTP 1 selects the disabled
    // button and RARP 0 selects the enabled button, and port 12000 is inside the checked range.
    static SettingsImage Shown() {
        SettingsImage image;
        image.SetAddressOctets(TG_ipAddress, {192, 168, 1, 200});
        image.SetAddressOctets(TG_subnetMask, {255, 255, 255, 0});
        image.SetAddressOctets(TG_gateway, {192, 168, 1, 1});
        image.SetAddressValue(TG_dhcpBootp, 1);
        image.SetAddressValue(TG_rarp, 0);
        image.SetAddressValue(TG_port, 12000);
        return image;
    }

    // Declared before the page, so the script exists before the page is built and is destroyed
    // after it. Any problem the script reports is turned into a test failure.
    ui::UiScript m_script{[](const std::string& message) {
        ADD_FAILURE() << message;
    }};
    CForm_IP m_page;
};

TEST_F(IpForm, ShowsTheAddressRecordAndCollectsItBack) {
    const SettingsImage image = Shown();
    m_page.ShowValues(image);
    EXPECT_EQ(Address(IDC_FORM_IP_ADDRESS)->GetAddress(), (Octets{192, 168, 1, 200}));
    EXPECT_EQ(Address(IDC_FORM_SUBNET_MASK)->GetAddress(), (Octets{255, 255, 255, 0}));
    EXPECT_EQ(Address(IDC_FORM_GATEWAY)->GetAddress(), (Octets{192, 168, 1, 1}));
    EXPECT_TRUE(m_page.GetDlgItemAs<QRadioButton>(IDC_DHCP_BOOTP_DISABLED)->isChecked());
    EXPECT_TRUE(m_page.GetDlgItemAs<QRadioButton>(IDC_RARP_ENABLED)->isChecked());
    EXPECT_EQ(m_page.GetDlgItemText(IDC_FORM_PORT), "12000");
    SettingsImage collected;
    m_page.CollectValues(collected);
    // The whole address record must come back equal: the three addresses, both choices and the
    // port.
    EXPECT_EQ(collected.GetAddressRecord(), image.GetAddressRecord());
}

TEST_F(IpForm, ChoicesOutsideTheGroupsCollectAsTheyWereAndEmptyFieldsAsZero) {
    SettingsImage image = Shown();
    image.SetAddressValue(TG_dhcpBootp, -1);
    image.SetAddressValue(TG_rarp, 5);
    m_page.ShowValues(image);
    Address(IDC_FORM_IP_ADDRESS)->field(3)->clear();
    Address(IDC_FORM_GATEWAY)->ClearAddress();
    m_page.CollectValues(image);
    EXPECT_EQ(image.AddressValue(TG_dhcpBootp), -1);
    EXPECT_EQ(image.AddressValue(TG_rarp), 5);
    EXPECT_EQ(image.AddressOctets(TG_ipAddress), (Octets{192, 168, 1, 0}));
    EXPECT_EQ(image.AddressOctets(TG_gateway), (Octets{0, 0, 0, 0}));
}

// Only the leading number of the text counts: "12000abc" is taken as 12000 and " +20000" as 20000.
// Text that gives no number, or a number outside 10000 to 65525 such as "-10000" or "65535", is
// refused. A refusal keeps the shown 12000 in the image and sets m_nPortCheck to kPortRefused.
TEST_F(IpForm, ACheckingCollectionTakesOnlyPortsFrom10000To65525) {
    struct Case {
        const char* text;
        bool refused;
        std::int32_t port;  // stored when not refused
    };
    const Case cases[] = {
        {"10000", false, 10000},   {"65525", false, 65525}, {"12000abc", false, 12000},
        {" +20000", false, 20000}, {"9999", true, 0},       {"65526", true, 0},
        {"65535", true, 0},        {"", true, 0},           {"abc", true, 0},
        {"-10000", true, 0},
    };
    for (const auto& c : cases) {
        SettingsImage image = Shown();
        m_page.ShowValues(image);
        SetPortText(c.text);
        // The message box appears during CollectValues, so it has to be expected first. It is
        // answered with IDOK.
        if (c.refused) {
            m_script.expectMessage(std::string(kMsgPrinterPortOutOfRange), ui::IDOK);
        }
        // A refusal changes the flag, so each case sets the request again before it collects.
        m_page.m_nPortCheck = CForm_IP::kPortCheckRequested;
        m_page.CollectValues(image);
        EXPECT_EQ(m_page.m_nPortCheck, c.refused ? CForm_IP::kPortRefused : CForm_IP::kPortCheckRequested)
            << c.text;
        EXPECT_EQ(image.AddressValue(TG_port), c.refused ? 12000 : c.port) << c.text;
        EXPECT_EQ(m_page.GetDlgItemText(IDC_FORM_PORT), c.text) << "the text stays for correction";
    }
    // The last message comes from the final refused case, "-10000".
    ASSERT_FALSE(m_script.shownMessages().empty());
    EXPECT_EQ(m_script.shownMessages().back().title, "リモートパネル");
    EXPECT_EQ(m_script.shownMessages().back().style, ui::MB_OK | ui::MB_ICONINFORMATION);
}

// A refused port does not undo the fields already collected. Clicking DHCP/BOOTP enabled stores 0,
// clicking RARP disabled stores 1, and the new IP address is stored too.
TEST_F(IpForm, ARefusedPortStaysOutWhileTheOtherFieldsAreAlreadyTaken) {
    SettingsImage image = Shown();
    m_page.ShowValues(image);
    Address(IDC_FORM_IP_ADDRESS)->SetAddress({10, 0, 0, 7});
    m_page.GetDlgItemAs<QRadioButton>(IDC_DHCP_BOOTP_ENABLED)->click();
    m_page.GetDlgItemAs<QRadioButton>(IDC_RARP_DISABLED)->click();
    SetPortText("70000");
    m_script.expectMessage(std::string(kMsgPrinterPortOutOfRange), ui::IDOK);
    m_page.m_nPortCheck = CForm_IP::kPortCheckRequested;
    m_page.CollectValues(image);
    EXPECT_EQ(m_page.m_nPortCheck, CForm_IP::kPortRefused);
    EXPECT_EQ(image.AddressValue(TG_port), 12000);
    EXPECT_EQ(image.AddressOctets(TG_ipAddress), (Octets{10, 0, 0, 7}));
    EXPECT_EQ(image.AddressValue(TG_dhcpBootp), 0);
    EXPECT_EQ(image.AddressValue(TG_rarp), 1);
    // The address fields stay enabled whatever the choices.
    EXPECT_TRUE(Address(IDC_FORM_IP_ADDRESS)->isEnabled());
    EXPECT_TRUE(Address(IDC_FORM_GATEWAY)->isEnabled());
}

// With m_nPortCheck left at kPortUnchecked, as the fixture builds it, any port text is stored as
// it parses: "" as 0, and 70000 and 9999 outside the range. No message is shown and the flag stays
// the same.
TEST_F(IpForm, WithoutTheCheckAnyPortIsTakenSilently) {
    for (const auto& [text, port] : {std::pair{"", 0}, std::pair{"70000", 70000}, std::pair{"9999", 9999}}) {
        SettingsImage image = Shown();
        m_page.ShowValues(image);
        SetPortText(text);
        m_page.CollectValues(image);
        EXPECT_EQ(image.AddressValue(TG_port), port) << text;
        EXPECT_EQ(m_page.m_nPortCheck, CForm_IP::kPortUnchecked);
    }
    EXPECT_TRUE(m_script.shownMessages().empty());
}

}  // namespace
