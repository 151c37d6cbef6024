// SPDX-License-Identifier: Apache-2.0
// Radio groups in template order, integer, text and drop-down exchange.
#include "SampleTemplates.h"
#include "ui/DataExchange.h"
#include "ui/Dialog.h"
#include "ui/MessageBox.h"
#include "ui/RadioGroup.h"
#include "ui/UiScript.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QRadioButton>

#include <gtest/gtest.h>

namespace {

// Maps template indices to control ids so the expectations can be written as ids. Every index must
// lie within tmpl.controls, because operator[] does no range check.
std::vector<int> idsOf(const ui::DialogTemplate& tmpl, const std::vector<std::size_t>& indices) {
    std::vector<int> ids;
    for (const std::size_t i : indices) {
        ids.push_back(tmpl.controls[i].id);
    }
    return ids;
}

// radioGroupMembers gives the template indices of the group that starts at the control with id
// first. An id that starts no group gives an empty list, as the 99 case expects.
TEST(RadioGroup, MembersRunToTheNextGroupStartCountingRadioButtonsOnly) {
    struct Case {
        const ui::DialogTemplate& tmpl;
        int first;
        std::vector<int> members;
    };
    const Case cases[] = {
        // Push buttons between the radio buttons do not count; hidden buttons do.
        {sample::choiceDialog(), 11, {11, 12, 13, 14, 15, 16}},
        {sample::twoGroupsDialog(), 21, {21, 22, 23}},
        {sample::twoGroupsDialog(), 31, {31, 32}},
        {sample::twoGroupsDialog(), 99, {}},
    };
    // first is streamed with each failure so that a mismatch names the group being checked.
    for (const auto& c : cases) {
        EXPECT_EQ(idsOf(c.tmpl, ui::radioGroupMembers(c.tmpl, c.first)), c.members) << c.first;
    }
}

TEST(RadioGroup, AutomaticGroupsAreTheStretchesBetweenGroupStarts) {
    const auto& tmpl = sample::twoGroupsDialog();
    // Each entry is one group's list of template indices, in template order, to be mapped back to
    // ids by idsOf.
    const auto groups = ui::radioGroupsOf(tmpl);
    ASSERT_EQ(groups.size(), 2u);
    EXPECT_EQ(idsOf(tmpl, groups[0]), (std::vector<int>{21, 22, 23}));
    EXPECT_EQ(idsOf(tmpl, groups[1]), (std::vector<int>{31, 32}));
}

// A dialog whose members are bound to the two radio groups, the count edit
// and the drop-down list.
class BoundDialog : public ui::Dialog {
public:
    BoundDialog() : ui::Dialog(sample::twoGroupsDialog()) {}
    int m_left = -1;
    int m_right = -1;
    int m_count = 0;
    std::string m_direction;

protected:
    // Exchange runs in this order. The integer test relies on the count coming before the
    // direction: when the count is refused, m_direction must still hold what the test set.
    void DoDataExchange(ui::DataExchange& dx) override {
        dx.Radio(21, m_left);
        dx.Radio(31, m_right);
        dx.Integer(sample::kCount, m_count);
        dx.ComboText(sample::kDirection, m_direction);
    }
};

class DataExchangeTest : public ::testing::Test {
protected:
    // The controls exist only after Create, so every test below starts from a built dialog.
    void SetUp() override { ASSERT_TRUE(dialog.Create(nullptr)); }
    std::vector<bool> checked(std::initializer_list<int> ids) {
        std::vector<bool> states;
        for (const int id : ids) {
            states.push_back(dialog.GetDlgItemAs<QRadioButton>(id)->isChecked());
        }
        return states;
    }
    BoundDialog dialog;
};

// Each case first puts index 1 into both groups, then writes the case value into the left group,
// then collects with 42 as a sentinel.
TEST_F(DataExchangeTest, RadioValueChecksItsButtonAndAnythingElseClearsTheGroupAndIsKept) {
    // A group left without a checked button gives back no index: the member
    // keeps what it holds (42 here), never -1.
    struct Case {
        int value;
        std::vector<bool> left;
        int collected;
    };
    const Case cases[] = {
        {0, {true, false, false}, 0},    {1, {false, true, false}, 1},   {2, {false, false, true}, 2},
        {-1, {false, false, false}, 42}, {3, {false, false, false}, 42}, {99, {false, false, false}, 42},
    };
    // Take value 3 as an example: the left group has three buttons, 0 to 2, so 3 checks none of
    // them. Collecting then finds no checked button and leaves m_left at 42.
    for (const auto& c : cases) {
        // Start from a checked button so that clearing shows.
        dialog.m_left = 1;
        dialog.m_right = 1;
        dialog.UpdateData(false);
        dialog.m_left = c.value;
        dialog.UpdateData(false);
        EXPECT_EQ(checked({21, 22, 23}), c.left) << c.value;
        EXPECT_EQ(checked({31, 32}), (std::vector<bool>{false, true}))
            << "right group untouched by " << c.value;
        // A sentinel that differs from every valid index, so a member left untouched can be told
        // apart from one that was written.
        dialog.m_left = 42;
        ASSERT_TRUE(dialog.UpdateData(true));
        EXPECT_EQ(dialog.m_left, c.collected) << c.value;
        EXPECT_EQ(dialog.m_right, 1);
    }
}

// Clicking 23 twice checks that a second click on a checked radio button does not toggle it off.
// The right group keeps index 0 throughout.
TEST_F(DataExchangeTest, ClickingARadioButtonUnchecksOnlyItsOwnGroup) {
    dialog.m_left = 0;
    dialog.m_right = 0;
    dialog.UpdateData(false);
    dialog.GetDlgItemAs<QRadioButton>(23)->click();
    dialog.GetDlgItemAs<QRadioButton>(23)->click();  // a checked button stays checked
    EXPECT_EQ(checked({21, 22, 23, 31, 32}), (std::vector<bool>{false, false, true, true, false}));
    ASSERT_TRUE(dialog.UpdateData(true));
    EXPECT_EQ(dialog.m_left, 2);
    EXPECT_EQ(dialog.m_right, 0);
}

TEST(DataExchangeHiddenButtons, HiddenRadioButtonsKeepTheirIndex) {
    class ChoiceDialog : public ui::Dialog {
    public:
        ChoiceDialog() : ui::Dialog(sample::choiceDialog()) {}
        int m_choice = 0;

    protected:
        void DoDataExchange(ui::DataExchange& dx) override { dx.Radio(11, m_choice); }
    } dialog;
    ASSERT_TRUE(dialog.Create(nullptr));
    // -7 is set before each collect, so m_choice can only equal value if the hidden members were
    // counted when the index was worked out.
    for (const int value : {0, 3, 4, 5}) {
        dialog.m_choice = value;
        dialog.UpdateData(false);
        dialog.m_choice = -7;
        dialog.UpdateData(true);
        EXPECT_EQ(dialog.m_choice, value);
    }
}

// Each case starts from m_count 5, so a refused text shows up as 5 being kept. "2147483647" is
// INT_MAX and is accepted; one more overflows and is refused. Surrounding spaces and a leading +
// are allowed.
TEST_F(DataExchangeTest, IntegerFieldFailsClearlyOnAnythingButAWholeNumber) {
    struct Case {
        const char* text;
        bool accepted;
        int value;
    };
    const Case cases[] = {
        {"42", true, 42},
        {" -7 ", true, -7},
        {"+0", true, 0},
        {"12a", false, 5},
        {"", false, 5},
        {"3.5", false, 5},
        {"2147483647", true, 2147483647},
        {"2147483648", false, 5},
        {"-", false, 5},
    };
    auto* count = dialog.GetDlgItemAs<QLineEdit>(sample::kCount);
    std::vector<std::string> failures;
    // Failures the script reports go into failures, which must be empty at the end.
    ui::UiScript script([&](const std::string& m) { failures.push_back(m); });
    for (const auto& c : cases) {
        dialog.m_count = 5;
        dialog.m_direction = "before";
        count->setText(QString::fromUtf8(c.text));
        // The answer must be queued before UpdateData, because the message box comes up during the
        // collect.
        if (!c.accepted) {  // the framework's own message, then the field with its text selected
            script.expectMessage(std::string(ui::DataExchange::kIntegerExpected), ui::IDOK);
        }
        EXPECT_EQ(dialog.UpdateData(true), c.accepted) << c.text;
        EXPECT_EQ(dialog.m_count, c.value) << c.text;
        if (!c.accepted) {
            EXPECT_EQ(dialog.window()->focusWidget(), count) << c.text;
            EXPECT_EQ(count->selectedText(), count->text()) << c.text;
            EXPECT_EQ(script.shownMessages().back().title, QCoreApplication::applicationName().toStdString());
            EXPECT_EQ(script.shownMessages().back().style, ui::MB_OK | ui::MB_ICONEXCLAMATION);
            EXPECT_EQ(dialog.m_direction, "before") << "a field after the refused one was taken";
        }
    }
    EXPECT_TRUE(failures.empty());
    // Writing a negative value back shows it with its sign, with no padding.
    dialog.m_count = -12;
    dialog.UpdateData(false);
    EXPECT_EQ(count->text(), QStringLiteral("-12"));
}

// Only an item equal to the whole text is selected: "前" is a prefix of "前方" and selects nothing.
// Collecting with nothing selected overwrites "stale" with an empty string.
TEST_F(DataExchangeTest, DropDownListSelectsTheExactItemOrNone) {
    auto* combo = dialog.GetDlgItemAs<QComboBox>(sample::kDirection);
    const std::pair<std::string, int> cases[] = {{"前方", 1}, {"後方", 0}, {"前", -1}, {"", -1}};
    for (const auto& [text, index] : cases) {
        dialog.m_direction = text;
        dialog.UpdateData(false);
        EXPECT_EQ(combo->currentIndex(), index) << text;
        dialog.m_direction = "stale";
        dialog.UpdateData(true);
        EXPECT_EQ(dialog.m_direction, index < 0 ? std::string() : text);
    }
}

}  // namespace
