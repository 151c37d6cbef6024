// SPDX-License-Identifier: Apache-2.0
// The icon menu's geometry and text rules, without any menu widget.
#include "IconMenuGeometry.h"
#include "MenuTextRules.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace iconmenu;

TEST(IconMenuGeometry, ItemSizes) {
    // Width is the text width plus 33, so 100 + 33 = 133. Height is the larger of the bar height
    // and 19.
    EXPECT_EQ(MeasureItem(100, 18), QSize(133, 19)) << "never lower than a framed picture";
    EXPECT_EQ(MeasureItem(100, 22), QSize(133, 22)) << "a menu bar high";
    // A separator is half the bar height, rounded down: 22 gives 11 and 19 gives 9.
    EXPECT_EQ(MeasureSeparator(22), QSize(0, 11));
    EXPECT_EQ(MeasureSeparator(19), QSize(0, 9));
}

TEST(IconMenuGeometry, LayoutFollowsTheItemRectangle) {
    const QRect item(3, 10, 200, 24);  // edges 3, 10, 203, 34; g = (24 - 19) / 2 = 2
    const ItemLayout framed = LayoutItem(item, true, true);
    EXPECT_EQ(framed.pictureTop, 2);
    // The highlight starts 21 pixels in: 3 + 21 = 24.
    EXPECT_EQ(framed.highlight, EdgeRect(24, 10, 203, 34)) << "21 pixels right of the left edge";
    // The picture frame starts at the item's left edge and at the picture top, 10 + 2 = 12, and
    // reaches 23, 31, that is 20 by 19. The inner frame is one pixel in, and the picture one pixel
    // further.
    EXPECT_EQ(framed.pictureOuter, EdgeRect(3, 12, 23, 31));
    EXPECT_EQ(framed.pictureInner, EdgeRect(4, 13, 22, 30));
    EXPECT_EQ(framed.picture, QPoint(5, 14));
    // The text starts 25 pixels in, at 28. It runs from one pixel above the item's top to one
    // above its bottom edge, and ends at 203 - 16 = 187.
    EXPECT_EQ(framed.text, EdgeRect(28, 9, 187, 33)) << "16 pixels short of the right edge";
    // The separator line sits at mid height: 10 + 24 / 2 = 22.
    EXPECT_EQ(framed.separatorLine, 22);

    const ItemLayout plain = LayoutItem(item, false, false);
    EXPECT_EQ(plain.highlight, item) << "across the whole width";
    EXPECT_EQ(plain.text, EdgeRect(28, 9, 203, 33));

    // For heights 18 and 20, the formula (height - 19) / 2 comes to 0, so the picture keeps to the
    // item's top.
    EXPECT_EQ(LayoutItem(QRect(0, 0, 50, 18), true, false).pictureTop, 0) << "never above the item";
    EXPECT_EQ(LayoutItem(QRect(0, 0, 50, 20), true, false).pictureTop, 0);
}

TEST(IconMenuGeometry, CheckMarkAndRadioDot) {
    const ItemLayout layout = LayoutItem(QRect(0, 0, 100, 19), false, false);
    // For a 19 pixel item at the origin, the check box spans 1, 2 to 17, 17.
    EXPECT_EQ(layout.checkBox, EdgeRect(1, 2, 17, 17));
    EXPECT_EQ(layout.radioDot, QRect(6, 6, 6, 6));
    EXPECT_EQ(layout.checkMark, QPoint(5, 6));

    // The mark is 21 pixels: seven columns of three. Each column starts firstRows below the
    // origin, giving a tick that falls to column 2 and rises to column 6.
    const std::vector<QPoint> mark = CheckMarkPixels(QPoint(10, 20));
    ASSERT_EQ(mark.size(), 21u);
    const int firstRows[] = {2, 3, 4, 3, 2, 1, 0};
    for (int column = 0; column < 7; ++column) {
        for (int row = 0; row < 3; ++row) {
            const QPoint pixel(10 + column, 20 + firstRows[column] + row);
            EXPECT_NE(std::find(mark.begin(), mark.end(), pixel), mark.end()) << column << "," << row;
        }
    }
}

TEST(MenuTextRules, AcceleratorsLineUpBehindBlanks) {
    // Letters 10 pixels wide, a blank 3.
    const auto width = [](const QString& text) {
        int sum = 0;
        for (const QChar c : text) {
            sum += c == QLatin1Char(' ') ? 3 : 10;
        }
        return sum;
    };
    // A label with no tab still counts toward the widest label.
    std::vector<QString> texts{"ab\tX", "abcd", "a\tY", "", "abc\tP\tQ"};
    AlignAccelerators(texts, width);
    // The widest label with one blank: "abcd " = 43 pixels.
    EXPECT_EQ(texts[0], "ab" + QString(8, ' ') + "\tX");
    EXPECT_EQ(texts[1], "abcd") << "no accelerator, no blanks";
    // a needs 11 blanks: 10 + 33 = 43.
    EXPECT_EQ(texts[2], "a" + QString(11, ' ') + "\tY");
    EXPECT_EQ(texts[3], "");
    // abc needs 5 blanks: 30 + 15 = 45, while 4 would give 42.
    EXPECT_EQ(texts[4], "abc" + QString(5, ' ') + "\tP\tQ") << "all from the first tab on is kept";

    std::vector<QString> widest{"abcdef\tX", "ab\tY"};
    AlignAccelerators(widest, width);
    EXPECT_EQ(widest[0], "abcdef \tX") << "the widest label gets its one blank";

    std::vector<QString> noRoom{"a\tX", "abc\tY"};
    // This width counts only trimmed text, so added blanks never widen a label, and the
    // lengthening has to stop anyway.
    AlignAccelerators(noRoom, [](const QString& text) { return static_cast<int>(text.trimmed().size()); });
    EXPECT_EQ(noRoom[0], "a\tX") << "a blank that takes no room ends the lengthening";
}

TEST(MenuTextRules, MnemonicAnswers) {
    const std::vector<QString> texts{"設定ファイルの読み込み(&O)...\tCtrl+O", "",
                                     "工場出荷設定を表示(&I)\tCtrl+I", "終了(&X)\tAlt+F4"};
    const struct {
        QChar typed;
        std::uint32_t flags;
        std::uint32_t answer;
    } cases[] = {
        {'O', kMenuFlagPopup, 0x20000},
        {'o', kMenuFlagPopup, 0x20000},
        {'i', kMenuFlagPopup | 0x100, 0x20002},
        {'X', kMenuFlagPopup, 0x20003},
        {'q', kMenuFlagPopup, 0},
        {'O', 0, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FindMnemonicAnswer(c.typed, c.flags, texts), c.answer) << QString(c.typed).toStdString();
    }
}
