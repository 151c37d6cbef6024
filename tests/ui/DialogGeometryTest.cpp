// SPDX-License-Identifier: Apache-2.0
// Dialog units to pixels, the dialog font, and the window a template builds:
// places, styles, tab order and buddies.
#include "SampleTemplates.h"
#include "ui/Dialog.h"
#include "ui/DialogUnits.h"
#include "ui/FontMapping.h"
#include "ui/IpAddressControl.h"
#include "ui/UiScript.h"
#include "ui/UpDownControl.h"

#include <QApplication>
#include <QComboBox>
#include <QFontInfo>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <climits>

namespace {

struct MulDivCase {
    int number, numerator, denominator, expected;
};

// 64-bit intermediates matter in the INT_MAX case: INT_MAX * 2 overflows int, but divided by 2 it
// comes back to INT_MAX. A zero denominator gives -1.
TEST(DialogUnits, MulDivRoundsHalfAwayFromZeroInSixtyFourBits) {
    const MulDivCase cases[] = {
        {50, 7, 4, 88},   // 87.5 rounds up
        {14, 13, 8, 23},  // 22.75
        {3, 1, 2, 2},     // 1.5
        {-3, 1, 2, -2},   // -1.5 rounds away from zero
        {-7, 5, 4, -9},   // -8.75
        {7, -5, 4, -9},
        {9, 96, 72, 12},  // 9 pt at 96 dpi
        {INT_MAX, 2, 2, INT_MAX},
        {5, 3, 0, -1},  // no denominator
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ui::mulDiv(c.number, c.numerator, c.denominator), c.expected)
            << c.number << " * " << c.numerator << " / " << c.denominator;
    }
}

TEST(DialogUnits, HorizontalBaseUnitRoundsLikeTheDialogManager) {
    // A width is read as the advance of 52 letters. For 337, 337/26 = 12 and (12+1)/2 = 6; for
    // 338, 13 gives 7. Likewise 389 gives 7 and 390 gives 8, and 0 gives (0+1)/2 = 0.
    const std::pair<int, int> cases[] = {{337, 6}, {338, 7}, {389, 7}, {390, 8}, {0, 0}};
    for (const auto& [width, base] : cases) {
        EXPECT_EQ(ui::horizontalBaseUnit(width), base) << width;
    }
}

TEST(FontMapping, TemplateFacesMapToInstalledFamilies) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"ＭＳ Ｐゴシック", "IPAPGothic"},
        {"ＭＳ ゴシック", "IPAGothic"},
        {"MS PGothic", "IPAPGothic"},
        {"DejaVu Sans", "DejaVu Sans"},
    };
    for (const auto& [face, family] : cases) {
        // A face that has no mapping, such as DejaVu Sans, comes back unchanged.
        EXPECT_EQ(ui::mapFontFace(face), family) << face;
    }
}

TEST(FontMapping, DialogFontIsTheInstalledGothicAtTwelvePixels) {
    // 9 points at 96 dpi is mulDiv(9, 96, 72) = 12 pixels, the same case as in the mulDiv table.
    const QFontInfo info(ui::dialogFont({"ＭＳ Ｐゴシック", 9}));
    EXPECT_EQ(info.family(), QStringLiteral("IPAPGothic"));
    EXPECT_EQ(info.pixelSize(), 12);
}

// Base units measured on a font made independently of the framework.
ui::DialogBaseUnits measuredBaseUnits() {
    QFont font(QStringLiteral("IPAPGothic"));
    font.setPixelSize(12);
    const QFontMetrics metrics(font);
    // letters / 26 is twice the average letter width, and adding 1 before halving rounds it. The
    // vertical unit is simply the font height.
    const int letters =
        metrics.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    return {(letters / 26 + 1) / 2, metrics.height()};
}

QRect expectedPlace(const ui::DialogRect& r, ui::DialogBaseUnits base) {
    // x runs in quarters of base.x and y in eighths of base.y. For example, with base.x 7, x 50
    // becomes mulDiv(50, 7, 4) = 88 pixels.
    return {ui::mulDiv(r.x, base.x, 4), ui::mulDiv(r.y, base.y, 8), ui::mulDiv(r.cx, base.x, 4),
            ui::mulDiv(r.cy, base.y, 8)};
}

class BuiltDialogTest : public ::testing::Test {
protected:
    std::vector<std::string> failures;
    // Every failure the script reports is kept, so each test can check at the end that none
    // happened.
    ui::UiScript script{[this](const std::string& message) {
        failures.push_back(message);
    }};
};

TEST_F(BuiltDialogTest, ControlsAndClientAreaSitAtTheirDialogUnits) {
    const ui::DialogTemplate& tmpl = sample::addressDialog();
    ui::Dialog dialog(tmpl);
    // The callback runs while DoModal is showing the dialog with this template id. OnCancel ends
    // the loop, so DoModal returns IDCANCEL.
    script.expectModal(sample::kAddressDialog, [&](ui::Dialog& dlg) {
        const ui::DialogBaseUnits base = measuredBaseUnits();
        EXPECT_EQ(dlg.baseUnits().x, base.x);
        EXPECT_EQ(dlg.baseUnits().y, base.y);
        EXPECT_EQ(dlg.window()->size(), expectedPlace(tmpl.rect, base).size());
        // controlAt follows template order, so index i here is also index i in tmpl.controls.
        for (std::size_t i = 0; i < tmpl.controls.size(); ++i) {
            EXPECT_EQ(dlg.controlAt(i)->geometry(), expectedPlace(tmpl.controls[i].rect, base))
                << "control " << i;
        }
        EXPECT_EQ(dlg.window()->windowTitle(), QStringLiteral("IPアドレス設定"));
        dlg.OnCancel();
    });
    EXPECT_EQ(dialog.DoModal(), ui::IDCANCEL);
    EXPECT_TRUE(failures.empty());
}

TEST_F(BuiltDialogTest, StylesTabOrderAndMnemonicsFollowTheTemplate) {
    ui::Dialog dialog(sample::addressDialog());
    script.expectModal(sample::kAddressDialog, [&](ui::Dialog& dlg) {
        auto* address = dlg.GetDlgItemAs<ui::IpAddressControl>(sample::kAddress);
        auto* port = dlg.GetDlgItem(sample::kPort);
        auto* ok = dlg.GetDlgItemAs<QPushButton>(ui::IDOK);
        auto* cancel = dlg.GetDlgItemAs<QPushButton>(ui::IDCANCEL);
        ASSERT_TRUE(address && port && ok && cancel);
        EXPECT_FALSE(dlg.GetDlgItem(sample::kDisabledEdit)->isEnabled());
        EXPECT_TRUE(dlg.GetDlgItem(sample::kHiddenButton)->isHidden());
        EXPECT_TRUE(ok->isDefault());
        EXPECT_FALSE(cancel->isDefault());
        // The label's mnemonic leads to the control after it.
        EXPECT_EQ(static_cast<QLabel*>(dlg.controlAt(1))->buddy(), address);

        // The first tab stop has the focus; Tab walks the enabled, visible tab
        // stops in template order and wraps.
        dlg.window()->show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(dlg.window()));
        // The address control's focus goes to its first field, not to the control itself. The list
        // ends on that field again to show that Tab wraps.
        const std::vector<QWidget*> expected = {address->field(0), port, ok, cancel, address->field(0)};
        EXPECT_EQ(QApplication::focusWidget(), expected[0]);
        for (std::size_t i = 1; i < expected.size(); ++i) {
            // Each key goes to whichever widget holds the focus at that moment, just as a user's
            // key press would.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            EXPECT_EQ(QApplication::focusWidget(), expected[i]) << "after Tab " << i;
        }
        dlg.OnCancel();
    });
    dialog.DoModal();
    EXPECT_TRUE(failures.empty());
}

// The edit's template rect is given here as plain numbers and must match the sample. The arrows
// take 10 dialog units off its right end, and the buddy shrinks by the same width.
TEST_F(BuiltDialogTest, UpDownTakesTheRightEndOfItsBuddyAndComboKeepsItsFontHeight) {
    const ui::DialogTemplate& tmpl = sample::twoGroupsDialog();
    ui::Dialog dialog(tmpl);
    ASSERT_TRUE(dialog.Create(nullptr));
    const ui::DialogBaseUnits base = dialog.baseUnits();
    auto* buddy = dialog.GetDlgItemAs<QLineEdit>(sample::kCount);
    auto* arrows = dialog.GetDlgItemAs<ui::UpDownControl>(sample::kCountArrows);
    ASSERT_TRUE(buddy && arrows);
    EXPECT_EQ(arrows->GetBuddy(), buddy);
    const QRect edit = expectedPlace({14, 80, 30, 13}, base);
    const int arrowsWidth = ui::mulDiv(10, base.x, 4);
    EXPECT_EQ(buddy->geometry(), QRect(edit.x(), edit.y(), edit.width() - arrowsWidth, edit.height()));
    EXPECT_EQ(arrows->geometry(),
              QRect(edit.x() + edit.width() - arrowsWidth, edit.y(), arrowsWidth, edit.height()));

    auto* combo = dialog.GetDlgItemAs<QComboBox>(sample::kDirection);
    ASSERT_NE(combo, nullptr);
    EXPECT_EQ(combo->count(), 2);
    EXPECT_EQ(combo->currentIndex(), -1);
    // A template height of 70 units covers the drop-down list too. The widget itself stays
    // shorter, at its font's height.
    EXPECT_LT(combo->height(), ui::mulDiv(70, base.y, 8));
}

TEST(ListView, SortedReportViewKeepsRowsInAscendingOrderOfTheirText) {
    ui::Dialog dialog(sample::twoGroupsDialog());
    ASSERT_TRUE(dialog.Create(nullptr));
    auto* rows = dialog.GetDlgItemAs<QTreeWidget>(sample::kRows);
    ASSERT_NE(rows, nullptr);
    // The list has a visible header and single selection but no sort indicator. Even so, the rows
    // end up in ascending order of their first column, whatever order they were added in.
    EXPECT_FALSE(rows->isHeaderHidden());
    EXPECT_EQ(rows->selectionMode(), QAbstractItemView::SingleSelection);
    EXPECT_FALSE(rows->header()->isSortIndicatorShown());
    rows->setHeaderLabels({QStringLiteral("プリンタ名"), QStringLiteral("接続先")});
    for (const char* name : {"T4106 b", "T4103", "T4106 a", "LBP"}) {
        rows->addTopLevelItem(
            new QTreeWidgetItem(QStringList{QString::fromUtf8(name), QStringLiteral("USB001")}));
    }
    QStringList order;
    for (int i = 0; i < rows->topLevelItemCount(); ++i) {
        order << rows->topLevelItem(i)->text(0);
    }
    EXPECT_EQ(order, (QStringList{"LBP", "T4103", "T4106 a", "T4106 b"}));
}

}  // namespace
