// SPDX-License-Identifier: Apache-2.0
// The two parameter pages: button indices in template order (also where the
// screen order differs), values outside a group, the elements each page
// owns, and the return-time buttons following element 21.
#include "CForm_Param.h"
#include "CForm_Param2.h"
#include "FormResource.h"
#include "tglink.h"

#include <QRadioButton>

#include <gtest/gtest.h>

#include <vector>

namespace {

// A button's position in buttons is the value it stands for: buttons[0] is value 0.
struct Group {
    int element;
    std::vector<int> buttons;  // ids in index order
};

// The ids are looked up only within one page, so the same id, such as 1021, can stand for
// different groups on the two pages.
const std::vector<Group> kParamGroups = {
    {TG_wireBreakErrorAtPowerOn, {1069, 1021}},
    {TG_paperCheckAtPowerOn, {1020, 1026}},
    {TG_errorBuzzer, {1070, 1022}},
    {TG_coverCloseStopPosition, {1076, 1028}},
    {TG_cutterMode, {1072, 1024}},
    {TG_autoTopAlignment, {1071, 1023}},
    {TG_thinPaperMode, {1297, 1298}},
    {TG_printDirection, {1079, 1031, 1032}},
    {TG_mirrorPrint, {1080, 1033, 1034}},
    {TG_backFeedSpeed, {1075, 1027, 1035}},
};

const std::vector<Group> kParam2Groups = {
    {TG_blackMarkEdge, {1299, 1021}},        {TG_zeroSlash, {1300, 1026}},
    {TG_startupState, {1301, 1022}},         {TG_feedSwitchPrint, {1304, 1028}},
    {TG_autoCutFeed, {1302, 1310}},          {TG_autoCutReturnTime, {1078, 1298, 1309}},
    {TG_parallelAckWidth, {1303, 1023}},     {TG_inputPrime, {1306, 1029}},
    {TG_autoStatusSend, {1305, 1031, 1032}},
};

// Returns the checked ids in group order. An empty result means nothing is selected; two ids would
// mean the buttons are not exclusive. The exact vector comparisons below catch both cases.
std::vector<int> CheckedButtons(const ui::Dialog& page, const Group& group) {
    std::vector<int> checked;
    for (const int id : group.buttons) {
        if (page.GetDlgItemAs<QRadioButton>(id)->isChecked()) {
            checked.push_back(id);
        }
    }
    return checked;
}

// Every value of every group selects the button of that index and comes back.
void ExpectIndexTable(RadioParamForm& page, const std::vector<Group>& groups) {
    // The page is created here, so callers pass one that is not yet built. Each value gets a fresh
    // image, so only the element under test is set.
    ASSERT_TRUE(page.Create(nullptr));
    for (const Group& group : groups) {
        for (std::size_t index = 0; index < group.buttons.size(); ++index) {
            SettingsImage image;
            image.SetParam(group.element, static_cast<std::int32_t>(index));
            page.ShowValues(image);
            EXPECT_EQ(CheckedButtons(page, group), std::vector<int>{group.buttons[index]})
                << "element " << group.element << " = " << index;
            SettingsImage collected;
            page.CollectValues(collected);
            EXPECT_EQ(collected.Param(group.element), static_cast<std::int32_t>(index));
        }
    }
}

// The same table check runs for both pages, each with its own groups.
TEST(ParamForms, ButtonsHaveTheirIndicesInTemplateOrder) {
    CForm_Param param;
    ExpectIndexTable(param, kParamGroups);
    CForm_Param2 param2;
    ExpectIndexTable(param2, kParam2Groups);
}

TEST(ParamForms, GroupsWhoseScreenOrderDiffersFromTheirValues) {
    CForm_Param param;
    ASSERT_TRUE(param.Create(nullptr));
    CForm_Param2 param2;
    ASSERT_TRUE(param2.Create(nullptr));
    // Compares screen position only. The index of a button comes from the group tables, not from
    // where the button is drawn.
    auto top = [](const ui::Dialog& page, int id) {
        return page.GetDlgItem(id)->y();
    };
    // 薄紙印刷モード: 有効(&X) (index 1) above 無効(&Y) (index 0).
    EXPECT_LT(top(param, IDC_THIN_PAPER_ENABLED), top(param, IDC_THIN_PAPER_DISABLED));
    // バックフィード速度: 4, 3, 2 ips on screen; values 0 = 4, 1 = 2, 2 = 3 ips.
    EXPECT_LT(top(param, IDC_BACK_FEED_4IPS), top(param, IDC_BACK_FEED_3IPS));
    EXPECT_LT(top(param, IDC_BACK_FEED_3IPS), top(param, IDC_BACK_FEED_2IPS));
    // The 2 ips button is drawn last but has value 1.
    EXPECT_EQ(param.GetDlgItemAs<QRadioButton>(IDC_BACK_FEED_2IPS)->text(), QStringLiteral("2ips(&L)"));
    // 自動カット位置送り機能: 無効(&X) (index 1) above 有効（&Y) (index 0).
    EXPECT_LT(top(param2, IDC_AUTO_CUT_FEED_DISABLED), top(param2, IDC_AUTO_CUT_FEED_ENABLED));
}

// None of these values is valid in the two-button group. For the three-button back-feed group, 2
// would be valid, so 3 is used in its place. Both groups show no selection and collect the value
// they were shown. errorBuzzer, never set in the image, shows and collects as 0.
TEST(ParamForms, AValueOutsideItsGroupShowsNoSelectionAndCollectsTheValueItHad) {
    CForm_Param param;
    ASSERT_TRUE(param.Create(nullptr));
    for (const std::int32_t value : {2, 3, -1, 100}) {
        SettingsImage image;
        image.SetParam(TG_wireBreakErrorAtPowerOn, value);
        image.SetParam(TG_backFeedSpeed, value == 2 ? 3 : value);
        param.ShowValues(image);
        EXPECT_TRUE(CheckedButtons(param, kParamGroups[0]).empty()) << value;
        EXPECT_TRUE(CheckedButtons(param, kParamGroups[9]).empty()) << value;
        SettingsImage collected;
        param.CollectValues(collected);
        EXPECT_EQ(collected.Param(TG_wireBreakErrorAtPowerOn), value);
        EXPECT_EQ(collected.Param(TG_backFeedSpeed), value == 2 ? 3 : value);
        EXPECT_EQ(collected.Param(TG_errorBuzzer), 0);
    }
}

// Every param is set to 77. Collecting before anything is shown writes -1 for each group of the
// first page, elements 10 to 14, 16 and 25 to 28. The second page then writes -1 into its own
// elements, 15 and 17 to 24. Only 0 to 9, the DIP switches, are left at 77.
TEST(ParamForms, EachPageWritesOnlyItsOwnElements) {
    SettingsImage image;
    for (int element = 0; element < TG_PARAM_COUNT; ++element) {
        image.SetParam(element, 77);
    }
    CForm_Param param;
    ASSERT_TRUE(param.Create(nullptr));
    CForm_Param2 param2;
    ASSERT_TRUE(param2.Create(nullptr));
    param.CollectValues(image);  // nothing shown yet: every group -1
    std::vector<int> written;
    for (int element = 0; element < TG_PARAM_COUNT; ++element) {
        if (image.Param(element) == -1) {
            written.push_back(element);
        }
    }
    EXPECT_EQ(written, (std::vector<int>{10, 11, 12, 13, 14, 16, 25, 26, 27, 28}));
    param2.CollectValues(image);
    written.clear();
    for (int element = 0; element < TG_PARAM_COUNT; ++element) {
        if (image.Param(element) == 77) {
            written.push_back(element);
        }
    }
    EXPECT_EQ(written, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
}

// The return-time buttons are enabled only when autoCutFeed is 0. The values 1, -1 and 2 all
// disable them, even though -1 and 2 select no button. The lambda also checks that all three
// buttons share one enabled state.
TEST(ParamForms, ReturnTimeButtonsFollowAutomaticCutFeed) {
    CForm_Param2 page;
    ASSERT_TRUE(page.Create(nullptr));
    auto returnTimeEnabled = [&page] {
        const bool first = page.GetDlgItem(IDC_RETURN_TIME_UNLIMITED)->isEnabled();
        EXPECT_EQ(page.GetDlgItem(IDC_RETURN_TIME_8S)->isEnabled(), first);
        EXPECT_EQ(page.GetDlgItem(IDC_RETURN_TIME_15S)->isEnabled(), first);
        return first;
    };
    struct Case {
        std::int32_t autoCutFeed;
        bool enabled;
    };
    for (const Case c : {Case{0, true}, Case{1, false}, Case{-1, false}, Case{2, false}}) {
        SettingsImage image;
        image.SetParam(TG_autoCutFeed, c.autoCutFeed);
        image.SetParam(TG_autoCutReturnTime, 2);
        page.ShowValues(image);
        EXPECT_EQ(returnTimeEnabled(), c.enabled) << c.autoCutFeed;
    }

    // Clicks switch the return-time buttons at once and keep their selection.
    SettingsImage image;
    // Value 1 of autoCutReturnTime is the 8 s button. It stays selected through both clicks, and
    // it is still collected while its buttons are disabled.
    image.SetParam(TG_autoCutFeed, 1);
    image.SetParam(TG_autoCutReturnTime, 1);
    page.ShowValues(image);
    ASSERT_FALSE(returnTimeEnabled());
    page.GetDlgItemAs<QRadioButton>(IDC_AUTO_CUT_FEED_ENABLED)->click();
    EXPECT_TRUE(returnTimeEnabled());
    EXPECT_EQ(CheckedButtons(page, kParam2Groups[5]), std::vector<int>{IDC_RETURN_TIME_8S});
    page.GetDlgItemAs<QRadioButton>(IDC_AUTO_CUT_FEED_DISABLED)->click();
    EXPECT_FALSE(returnTimeEnabled());
    EXPECT_EQ(CheckedButtons(page, kParam2Groups[5]), std::vector<int>{IDC_RETURN_TIME_8S});
    SettingsImage collected;
    page.CollectValues(collected);
    EXPECT_EQ(collected.Param(TG_autoCutReturnTime), 1);
    EXPECT_EQ(collected.Param(TG_autoCutFeed), 1);
    // Another button of the page leaves the enabling alone.
    page.GetDlgItemAs<QRadioButton>(IDC_ZERO_SLASH_NO)->click();
    EXPECT_FALSE(returnTimeEnabled());
}

}  // namespace
