// SPDX-License-Identifier: Apache-2.0
// The five forms as the main window holds them: placed and shown as tab
// pages, exchanging an image in tab order.
#include "BuildFactoryImage.h"
#include "FormResource.h"
#include "PanelForms.h"
#include "tglink.h"

#include <QDialog>
#include <QLineEdit>
#include <QRadioButton>

#include <gtest/gtest.h>

namespace {

// After Create, each of the five pages is a child of the main window, not a top-level window, and
// is placed at dialog units (7, 37). Only page 0 is visible. Page(5) is past the end and gives
// null.
TEST(PanelForms, PagesSitAt7By37AndOnlyTheChosenOneShows) {
    QWidget mainWindow;
    PanelForms forms;
    forms.Create(&mainWindow);
    mainWindow.show();
    // The expected point is converted through the first page's dialog-unit mapping, so it follows
    // the same font scale as the pages.
    const ui::PixelRect mapped = forms.m_formParam.MapDialogRect({7, 37, 0, 0});
    const QPoint place(mapped.x, mapped.y);
    for (std::size_t i = 0; i < 5; ++i) {
        ui::Dialog* page = forms.Page(i);
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->window()->parentWidget(), &mainWindow);
        EXPECT_FALSE(page->window()->isWindow()) << "a page lives inside the main window";
        EXPECT_EQ(page->window()->pos(), place);
        EXPECT_EQ(page->window()->isVisible(), i == 0) << i;
        // A screen reader names the page after its tab.
        EXPECT_EQ(
            page->window()->accessibleName(),
            QString::fromUtf8(kSettingsPages[i].tabTitle.data(), kSettingsPages[i].tabTitle.size()).trimmed())
            << i;
    }
    EXPECT_EQ(forms.Page(5), nullptr);
    // Page index 3 is the network page. Showing it hides the first page.
    forms.ShowPage(3);
    EXPECT_FALSE(forms.m_formParam.window()->isVisible());
    EXPECT_TRUE(forms.m_formIp.window()->isVisible());
}

// Both images must come back unchanged after a show and a collect in tab order. The 19 params
// start at TG_wireBreakErrorAtPowerOn and cover all of the radio-button params. The adjust values
// sit at the range edges, and port 65525 is the highest accepted, so the requested port check must
// not refuse it.
TEST(PanelForms, AnImageGoesRoundAllFormsUnchanged) {
    QWidget mainWindow;
    PanelForms forms;
    forms.Create(&mainWindow);
    SettingsImage factory;
    BuildFactoryImage(factory);
    SettingsImage sample = factory;
    const std::int32_t params[19] = {1, 0, 1, 1, 0, 2, 1, 0, 1, 1, 0, 1, 1, 0, 2, 1, 1, 2, 1};
    for (int i = 0; i < 19; ++i) {
        sample.SetParam(TG_wireBreakErrorAtPowerOn + i, params[i]);
    }
    const std::int32_t adjust[8] = {-10, 10, -99, 99, 0, -1, 1, -1057};
    for (int i = 0; i < 8; ++i) {
        sample.SetAdjust(i, adjust[i]);
    }
    sample.SetAddressOctets(TG_ipAddress, {10, 20, 30, 40});
    sample.SetAddressValue(TG_dhcpBootp, 1);
    sample.SetAddressValue(TG_port, 65525);
    sample.SetParam(TG_dipSwitch3, 1);
    // collected starts as a copy of the image because the DIP switch page collects nothing. Switch
    // 3 therefore survives only through that copy, while States() shows it was displayed.
    for (const SettingsImage& image : {factory, sample}) {
        forms.Set().ShowImage(image);
        SettingsImage collected = image;
        forms.m_formIp.m_nPortCheck = CForm_IP::kPortCheckRequested;
        forms.Set().CollectImage(collected);
        EXPECT_EQ(forms.m_formIp.m_nPortCheck, CForm_IP::kPortCheckRequested);
        EXPECT_EQ(collected, image);
        // Resets the flag so a request does not carry over into the next image.
        forms.m_formIp.m_nPortCheck = CForm_IP::kPortUnchecked;
    }
    EXPECT_EQ(forms.m_formDipsw.States()[2], 1);
}

// The pages after the first are built when first wanted: they show the image
// shown before they existed, and building them leaves the focus alone.
TEST(PanelForms, PagesBuiltLaterShowTheImageShownBeforeAndLeaveTheFocus) {
    QWidget mainWindow;
    auto* elsewhere = new QLineEdit(&mainWindow);
    PanelForms forms;
    forms.Create(&mainWindow);
    mainWindow.show();
    elsewhere->setFocus();
    SettingsImage factory;
    BuildFactoryImage(factory);
    SettingsImage sample = factory;
    sample.SetParam(TG_startupState, 1);
    sample.SetAdjust(TG_thermalDensity, -4);
    sample.SetAddressOctets(TG_ipAddress, {10, 20, 30, 40});
    sample.SetAddressValue(TG_port, 65525);
    sample.SetParam(TG_dipSwitch3, 1);
    forms.ShowImage(sample);
    // Showing an image does not build the pages after the first one.
    EXPECT_EQ(forms.m_formIp.window(), nullptr) << "built before it was wanted";

    forms.ShowPage(3);
    EXPECT_TRUE(forms.m_formIp.window()->isVisible());
    EXPECT_EQ(mainWindow.focusWidget(), elsewhere);
    EXPECT_EQ(forms.m_formDipsw.States()[2], 1);
    // The starting image differs from sample in every field except DIP switch 3, which no page
    // collects. Equality afterwards means each page gave back the shown image, including pages the
    // user never opened.
    SettingsImage collected = factory;
    collected.SetParam(TG_dipSwitch3, 1);  // shown, never collected
    forms.Set().CollectImage(collected);
    EXPECT_EQ(collected, sample);
}

// Edits made on hidden pages are not reloaded from the image when pages are switched. Button 1022
// on the second parameter page is value 1 of TG_startupState, and IDC_ADJUST_EDIT[0] holds the
// thermal density.
TEST(PanelForms, AnEditOnAHiddenPageStaysUntilTheNextCollection) {
    QWidget mainWindow;
    PanelForms forms;
    forms.Create(&mainWindow);
    SettingsImage image;
    BuildFactoryImage(image);
    forms.Set().ShowImage(image);
    forms.ShowPage(1);
    forms.m_formParam2.GetDlgItemAs<QRadioButton>(1022)->click();  // オフライン
    forms.ShowPage(2);
    forms.m_formSet.GetDlgItemAs<QLineEdit>(IDC_ADJUST_EDIT[0])->setText(QStringLiteral("-4"));
    forms.ShowPage(0);
    forms.ShowPage(1);
    SettingsImage collected = image;
    forms.Set().CollectImage(collected);
    EXPECT_EQ(collected.Param(TG_startupState), 1);
    EXPECT_EQ(collected.Adjust(TG_thermalDensity), -4);
}

}  // namespace
