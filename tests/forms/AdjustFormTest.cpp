// SPDX-License-Identifier: Apache-2.0
// The fine adjustment page as the user and the main window use it: showing
// and collecting, corrections while typing, the up-down arrows.
#include "CForm_Set.h"
#include "FormResource.h"
#include "tglink.h"
#include "ui/UpDownControl.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Each test gets the page created inside a shown, active top-level window, so focus changes and
// key clicks reach the edits as they would for a user.
class AdjustForm : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_page.Create(&m_window));
        m_window.resize(700, 400);
        m_window.show();
        // Without an active window setFocus does not take, and typed keys would never reach the
        // edit.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&m_window));
    }

    QLineEdit* Edit(int element) { return m_page.GetDlgItemAs<QLineEdit>(IDC_ADJUST_EDIT[element]); }
    ui::UpDownControl* Spin(int element) {
        return m_page.GetDlgItemAs<ui::UpDownControl>(IDC_ADJUST_SPIN[element]);
    }
    QComboBox* Direction(int element) {
        // Only rows from kFirstPositionElement on have a direction box, so the index is shifted;
        // calling this for a density row indexes before the array's start.
        return m_page.GetDlgItemAs<QComboBox>(IDC_ADJUST_DIRECTION[element - kFirstPositionElement]);
    }

    // Empties the edit, gives it the focus and types the keys one by one.
    QString Type(int element, const char* keys) {
        QLineEdit* edit = Edit(element);
        edit->setFocus();
        // Clearing after the focus is set lets the correction see each key on its own: typing "10"
        // in row 2 leaves "1", then "10" is corrected to "9.9".
        edit->clear();
        QTest::keyClicks(edit, QString::fromUtf8(keys));
        return edit->text();
    }

    QWidget m_window;
    CForm_Set m_page;
};

TEST_F(AdjustForm, ShowsTheStoredValuesAndCollectsThemBack) {
    SettingsImage image;
    const std::int32_t values[8] = {-3, 10, -35, 57, 0, 100, -1, 1057};
    for (int i = 0; i < 8; ++i) {
        image.SetAdjust(i, values[i]);
    }
    m_page.ShowValues(image);
    const char* texts[8] = {"-3", "10", "3.5", "5.7", "0.0", "10.0", "0.1", "105.7"};
    const char* directions[8] = {"", "", "前方", "後方", "後方", "後方", "前方", "右側"};
    // Row 5 stores 100 and shows "10.0", but its up-down range ends at 99, so the position is
    // clamped while the text keeps 100.
    const int positions[8] = {-3, 10, 35, 57, 0, 99, 1, 1057};
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(Edit(i)->text().toStdString(), texts[i]) << i;
        EXPECT_EQ(Spin(i)->GetPos32(), positions[i]) << i;
        if (i >= kFirstPositionElement) {
            EXPECT_EQ(Direction(i)->currentText().toStdString(), directions[i]) << i;
        }
    }
    SettingsImage collected;
    m_page.CollectValues(collected);
    // Collecting reads the texts and directions, not the up-down positions, which is why row 5's
    // 100 survives the round trip.
    EXPECT_EQ(collected.GetAdjustRecord(), image.GetAdjustRecord());  // 100 stays 100 untouched
}

TEST_F(AdjustForm, ATextTooLongFromTheImageIsCorrectedAtOnce) {
    SettingsImage image;
    // 10000 would show "1000.0"; the length rule turns it into the upper bound "105.7", which
    // collects as 1057.
    image.SetAdjust(TG_xPositionAdjust, 10000);        // "1000.0"
    // "1234.5" is too long and its text carries no minus sign, so it becomes the upper bound
    // "9.9"; the 前方 direction then makes it collect as -99.
    image.SetAdjust(TG_returnPositionAdjust, -12345);  // "1234.5", negative
    m_page.ShowValues(image);
    EXPECT_EQ(Edit(7)->text(), QStringLiteral("105.7"));
    EXPECT_EQ(Edit(5)->text(), QStringLiteral("9.9"));  // too long; the text itself is not negative
    SettingsImage collected;
    m_page.CollectValues(collected);
    EXPECT_EQ(collected.Adjust(TG_xPositionAdjust), 1057);
    EXPECT_EQ(collected.Adjust(TG_returnPositionAdjust), -99);
}

TEST_F(AdjustForm, TypingIsCorrectedKeyByKey) {
    struct Case {
        int element;
        const char* keys;
        const char* text;
    };
    // Traced: row 0 "0.05" is too long, then lies between 0 and 0.1, so it ends as "0.0"; row 7
    // "abc" is not a number and stands.
    const Case cases[] = {
        {2, "10", "9.9"},      {2, "-5", "0.0"},    {0, "-11", "-10"},     {0, "100", "10"},
        {0, "-100", "-10"},    {0, "0.05", "0.0"},  {0, "-0.0", "10"},     {0, "5.5", "5.5"},
        {2, "1.234", "1.234"}, {5, "1.234", "9.9"}, {7, "105.8", "105.7"}, {7, "abc", "abc"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Type(c.element, c.keys).toStdString(), c.text) << c.element << " " << c.keys;
    }
    SettingsImage image;
    // A density row collects only the leading integer of its text, so "5.5" gives 5.
    Type(0, "5.5");
    m_page.CollectValues(image);
    EXPECT_EQ(image.Adjust(TG_thermalDensity), 5);
}

TEST_F(AdjustForm, LeavingAnEditOrChoosingADirectionChangesNoText) {
    SettingsImage image;
    image.SetAdjust(TG_feedAdjust, 57);
    m_page.ShowValues(image);
    Edit(2)->setFocus();
    Edit(3)->setFocus();
    // Index 1 is the negative direction here: the stored 57 showed 後方 and collects as -57 after
    // the change, while the text stays "5.7".
    Direction(2)->setCurrentIndex(1);
    EXPECT_EQ(Edit(2)->text(), QStringLiteral("5.7"));
    m_page.CollectValues(image);
    EXPECT_EQ(image.Adjust(TG_feedAdjust), -57);
}

TEST_F(AdjustForm, ArrowsStepThePositionAndWriteItInMillimetres) {
    SettingsImage image;
    image.SetAdjust(TG_cutPositionAdjust, 35);
    image.SetAdjust(TG_feedAdjust, 99);
    image.SetAdjust(TG_thermalDensity, 9);
    m_page.ShowValues(image);
    Spin(3)->stepUp();
    EXPECT_EQ(Edit(3)->text(), QStringLiteral("3.6"));
    Spin(3)->stepDown();
    Spin(3)->stepDown();
    EXPECT_EQ(Edit(3)->text(), QStringLiteral("3.4"));
    // Row 2 already sits at its upper bound 99, so the step leaves both text and position
    // unchanged.
    Spin(2)->stepUp();  // the range does not wrap
    EXPECT_EQ(Edit(2)->text(), QStringLiteral("9.9"));
    EXPECT_EQ(Spin(2)->GetPos32(), 99);
    // Starting from 9, the first step reaches the upper bound 10 and the second is clamped there.
    Spin(0)->stepUp();  // densities keep the up-down's own integer
    Spin(0)->stepUp();
    EXPECT_EQ(Edit(0)->text(), QStringLiteral("10"));
    // The arrow keys step while the edit has the focus.
    Edit(3)->setFocus();
    // The arrow key in the edit steps the up-down from "3.4" back to "3.5".
    QTest::keyClick(Edit(3), Qt::Key_Up);
    EXPECT_EQ(Edit(3)->text(), QStringLiteral("3.5"));
    // The X row reaches 105.7.
    image.SetAdjust(TG_xPositionAdjust, 1056);
    m_page.ShowValues(image);
    Spin(7)->stepUp();
    Spin(7)->stepUp();
    EXPECT_EQ(Edit(7)->text(), QStringLiteral("105.7"));
}

// After typing, an arrow steps on from the typed value: a position row's
// millimetres (not the digits read as tenths), a density row's integer.
TEST_F(AdjustForm, ArrowsAfterTypingStepOnFromTheTypedValue) {
    // In a position row the typed "5" counts as 50 tenths, so Up gives "5.1"; in the density row
    // 0, "5" steps to "6".
    m_page.ShowValues(SettingsImage());
    struct Case {
        int element;
        const char* typed;
        bool up;
        const char* shown;
    };
    const Case cases[] = {
        {2, "5", true, "5.1"},     {3, "5", false, "4.9"},  {4, "2.5", true, "2.6"},
        {7, "100", true, "100.1"}, {2, "9.9", true, "9.9"}, {0, "5", true, "6"},
    };
    for (const Case& c : cases) {
        Type(c.element, c.typed);
        QTest::keyClick(Edit(c.element), c.up ? Qt::Key_Up : Qt::Key_Down);
        EXPECT_EQ(Edit(c.element)->text().toStdString(), c.shown) << c.element << " " << c.typed;
    }
}

// Before ShowValues the edits are empty, so collecting overwrites every stored 5 with zero; the X
// row's upper bound 1057 is set by Create alone.
TEST(AdjustFormBeforeValues, EmptyTextsCollectAsZero) {
    CForm_Set page;
    ASSERT_TRUE(page.Create(nullptr));
    SettingsImage image;
    for (int i = 0; i < TG_ADJUST_COUNT; ++i) {
        image.SetAdjust(i, 5);
    }
    page.CollectValues(image);
    EXPECT_EQ(image.GetAdjustRecord(), SettingsImage::AdjustRecord{});
    EXPECT_EQ(page.GetDlgItemAs<ui::UpDownControl>(IDC_ADJUST_SPIN[7])->upperBound(), 1057);
}

}  // namespace
