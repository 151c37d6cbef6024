// SPDX-License-Identifier: Apache-2.0
// The up-down control with its buddy edit: range, no wrap, buddy text, arrow
// keys.
#include "ui/UpDownControl.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Each test gets a fresh buddy edit and up-down control under one parent widget, with buddy
// writing and the arrow keys switched on. Tests that need them off switch them off themselves.
class UpDownTest : public ::testing::Test {
protected:
    void SetUp() override {
        buddy = new QLineEdit(&parent);
        arrows = new ui::UpDownControl(&parent);
        arrows->SetBuddy(buddy, false);
        arrows->setWritesBuddyInteger(true);
        arrows->setArrowKeys(true);
    }
    QWidget parent;
    QLineEdit* buddy = nullptr;
    ui::UpDownControl* arrows = nullptr;
};

TEST_F(UpDownTest, StepsStopAtTheEndsOfTheRange) {
    struct Case {
        int lower, upper, start, steps, position;
    };
    // Each case steps from start and must end at position. Trace {-10, 10, 9, 3, 10}: 9 goes to
    // 10, then twice more stays at 10. In {100, 0, 50, 1, 49} the lower bound is larger, so
    // stepping up counts down towards 0.
    const Case cases[] = {
        {-10, 10, 0, 1, 1}, {-10, 10, 10, 1, 10},  {-10, 10, -10, -1, -10},  {-10, 10, 9, 3, 10},
        {0, 99, 99, 1, 99}, {0, 1057, 0, -2, 0},   {0, 1057, 1056, 5, 1057}, {100, 0, 50, 1, 49},
        {100, 0, 0, 1, 0},  {100, 0, 99, -3, 100},  // up moves towards upper
    };
    for (const auto& c : cases) {
        arrows->SetRange32(c.lower, c.upper);
        arrows->SetPos32(c.start);
        // The spy is made after SetPos32, so it counts only the steps. This matters because
        // setting the position does not notify.
        QSignalSpy stepped(arrows, &ui::UpDownControl::positionChanged);
        for (int i = 0; i < std::abs(c.steps); ++i) {
            // The sign of steps picks the direction, and its absolute value gives how many steps
            // are taken.
            c.steps > 0 ? arrows->stepUp() : arrows->stepDown();
        }
        EXPECT_EQ(arrows->GetPos32(), c.position) << c.lower << ".." << c.upper << " from " << c.start;
        EXPECT_EQ(buddy->text(), QString::number(c.position));
        // The count must equal the number of steps even when the position is pinned at an end and
        // does not change.
        EXPECT_EQ(stepped.count(), std::abs(c.steps)) << "every step notifies, also at an end";
    }
}

TEST_F(UpDownTest, SettingThePositionClampsAndWritesTheBuddyWithoutNotifying) {
    arrows->SetRange32(-10, 10);
    QSignalSpy stepped(arrows, &ui::UpDownControl::positionChanged);
    // Positions outside -10..10 clamp to the nearer end: -35 becomes -10 and 1057 becomes 10.
    const std::pair<int, int> cases[] = {{5, 5}, {-35, -10}, {1057, 10}};
    for (const auto& [set, position] : cases) {
        arrows->SetPos32(set);
        EXPECT_EQ(arrows->GetPos32(), position);
        EXPECT_EQ(buddy->text(), QString::number(position));
    }
    EXPECT_EQ(stepped.count(), 0);
}

TEST_F(UpDownTest, AStepStartsFromAWholeNumberTypedIntoTheBuddy) {
    struct Case {
        const char* typed;
        int position;
    };
    arrows->SetRange32(0, 99);
    const Case cases[] = {
        {"7", 8},     // typed number within range
        {"3.5", 36},  // not a whole number: from the last position
        {"500", 36},  // outside the range: from the last position
        {"", 36},
    };
    for (const auto& c : cases) {
        // The position is reset to 35 before each case. A buddy text that is rejected therefore
        // shows up as a step from 35 to 36, while "7" steps to 8.
        arrows->SetPos32(35);
        buddy->setText(QString::fromUtf8(c.typed));
        arrows->stepUp();
        EXPECT_EQ(arrows->GetPos32(), c.position) << c.typed;
    }
}

TEST_F(UpDownTest, ArrowKeysInTheBuddyStepOnlyWhenSwitchedOn) {
    arrows->SetRange32(0, 99);
    arrows->SetPos32(10);
    // Two ups and one down from 10 leave 11. After the keys are switched off, a further up leaves
    // 11 unchanged.
    QTest::keyClick(buddy, Qt::Key_Up);
    QTest::keyClick(buddy, Qt::Key_Up);
    QTest::keyClick(buddy, Qt::Key_Down);
    EXPECT_EQ(arrows->GetPos32(), 11);
    arrows->setArrowKeys(false);
    QTest::keyClick(buddy, Qt::Key_Up);
    EXPECT_EQ(arrows->GetPos32(), 11);
}

// With buddy writing off, the typed "3.5" is not used as the start. The step goes from 35 to 36,
// and the text stays as typed.
TEST_F(UpDownTest, WithoutBuddyIntegerTheBuddyTextIsLeftAlone) {
    arrows->setWritesBuddyInteger(false);
    arrows->SetRange32(0, 99);
    buddy->setText(QStringLiteral("3.5"));
    arrows->SetPos32(35);
    arrows->stepUp();
    EXPECT_EQ(arrows->GetPos32(), 36);
    EXPECT_EQ(buddy->text(), QStringLiteral("3.5"));
}

}  // namespace
