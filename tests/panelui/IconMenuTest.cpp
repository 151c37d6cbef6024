// SPDX-License-Identifier: Apache-2.0
// The main window's file and help menus as icon menus, painted offscreen and
// measured from the pictures.
#include "IconMenuColors.h"
#include "IconMenuFixture.h"
#include "IconMenuGeometry.h"
#include "IconMenuStyle.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QFontMetrics>
#include <QMenu>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

using namespace iconmenutest;

namespace {

iconmenu::IconMenuColors Colors(const QMenu& menu) {
    return iconmenu::IconMenuColors::FromPalette(menu.palette());
}

// Drops the alpha byte, so grabbed pixels compare with palette colours by RGB only.
QRgb At(const QImage& picture, int x, int y) {
    return picture.pixel(x, y) & 0xffffff;
}

QRgb Rgb(const QColor& colour) {
    return colour.rgb() & 0xffffff;
}

// The rightmost column of the item that holds a pixel other than background.
int RightmostInk(const QImage& picture, const QRect& item, QRgb background) {
    // Scans columns from the right edge leftward and returns the first column holding any
    // non-background pixel. It returns -1 when the whole item is background.
    for (int x = item.right(); x >= item.left(); --x) {
        for (int y = item.top(); y <= item.bottom(); ++y) {
            if (At(picture, x, y) != background) {
                return x;
            }
        }
    }
    return -1;
}

}  // namespace

TEST(IconMenu, ItemsAreMeasuredFromTheirWholeText) {
    IconMenuFixture fixture;
    QMenu& menu = fixture.FileMenu();
    // adjustSize lays the menu out, so actionGeometry returns real rectangles.
    menu.adjustSize();
    const QFontMetrics metrics(menu.font());
    const int barHeight = IconMenuStyle::MenuBarHeight(&menu);
    int widest = 0;
    // Expected width: each item's whole text, tab and accelerator included, plus 33. The widest
    // result applies to every item.
    for (const IconMenuItem& item : fixture.m_iconMenu.Items()[0].dropDown->Items()) {
        widest = std::max(widest, metrics.horizontalAdvance(item.text) + 33);
    }
    for (QAction* action : menu.actions()) {
        const QRect rect = menu.actionGeometry(action);
        EXPECT_EQ(rect.width(), widest) << "every item as wide as the widest";
        // Separators are half the menu bar high, and other items are at least 19 pixels high.
        EXPECT_EQ(rect.height(), action->isSeparator() ? barHeight / 2 : std::max(barHeight, 19))
            << action->text().toStdString();
    }
}

TEST(IconMenu, AcceleratorsEndSixteenPixelsShortOfTheRightEdge) {
    IconMenuFixture fixture;
    QMenu& menu = fixture.FileMenu();
    // With kSend active, its row is painted on the highlight colour, which is then taken as that
    // row's background.
    menu.setActiveAction(&fixture.Item(kSend));
    const QImage picture = fixture.PaintFileMenu();
    const auto colors = Colors(menu);

    const auto& items = fixture.m_iconMenu.Items()[0].dropDown->Items();
    const QFontMetrics metrics(menu.font());
    int widestLabel = 0;
    // The widest label is the text before the first tab, trimmed, plus one blank, the same rule
    // AlignAccelerators follows.
    for (const IconMenuItem& item : items) {
        widestLabel =
            std::max(widestLabel, metrics.horizontalAdvance(item.text.section('\t', 0, 0).trimmed() + " "));
    }
    for (int i = 0; i < static_cast<int>(items.size()); ++i) {
        if (!items[i].text.contains('\t')) {
            continue;
        }
        const QString label = items[i].text.section('\t', 0, 0);
        EXPECT_TRUE(label.endsWith(' ')) << "lengthened with blanks";
        EXPECT_GE(metrics.horizontalAdvance(label), widestLabel);
        // Without its last blank, a label must fall short of the widest label, so no more blanks
        // were added than needed.
        EXPECT_LT(metrics.horizontalAdvance(label.chopped(1)), widestLabel) << "no blank more than needed";

        // The icon menu's items and the QMenu's actions share their positions, separators
        // included.
        QAction* action = menu.actions().at(i);
        const QRect rect = menu.actionGeometry(action);
        const QRgb background = action == menu.activeAction() ? Rgb(colors.highlight) : Rgb(colors.menu);
        const int ink = RightmostInk(picture, rect, background);
        // The rightmost ink must lie in the three columns just before the point 16 pixels short of
        // the right edge.
        const int edge = rect.left() + rect.width() - 16;
        EXPECT_LT(ink, edge) << items[i].text.toStdString();
        EXPECT_GE(ink, edge - 3) << items[i].text.toStdString();
    }
}

TEST(IconMenu, SeparatorIsAnEtchedLineAcrossItsMiddle) {
    IconMenuFixture fixture;
    QMenu& menu = fixture.FileMenu();
    const QImage picture = fixture.PaintFileMenu();
    const auto colors = Colors(menu);
    // Position 2 is the first separator in the file popup.
    const QAction* separator = menu.actions().at(2);
    ASSERT_TRUE(separator->isSeparator());
    const QRect rect = menu.actionGeometry(const_cast<QAction*>(separator));
    // The etched line is a shadow row at mid height with a button-highlight row below it, and the
    // item's top row stays menu colour. All three are checked at the left, middle and right
    // columns.
    const int line = rect.top() + rect.height() / 2;
    for (const int x : {rect.left(), rect.left() + rect.width() / 2, rect.right()}) {
        EXPECT_EQ(At(picture, x, line), Rgb(colors.shadow)) << x;
        EXPECT_EQ(At(picture, x, line + 1), Rgb(colors.buttonHighlight)) << x;
        EXPECT_EQ(At(picture, x, rect.top()), Rgb(colors.menu)) << x;
    }
}

TEST(IconMenu, HighlightLeavesThePictureColumnOnlyForItemsWithAPicture) {
    IconMenuFixture fixture;
    QMenu& menu = fixture.FileMenu();
    const auto colors = Colors(menu);
    for (const int command : {kSend, kExit}) {
        menu.setActiveAction(&fixture.Item(command));
        const QImage picture = fixture.PaintFileMenu();
        const QRect rect = menu.actionGeometry(&fixture.Item(command));
        const int y = rect.top() + rect.height() / 2;
        if (command == kSend) {
            // kSend has a picture, so the highlight starts at column 21 and leaves the picture
            // column out. The picture's raised frame shows button highlight on its left edge.
            EXPECT_EQ(At(picture, rect.left() + 21, y), Rgb(colors.highlight));
            EXPECT_NE(At(picture, rect.left() + 20, y), Rgb(colors.highlight));
            EXPECT_EQ(At(picture, rect.left(), rect.top() + 2), Rgb(colors.buttonHighlight))
                << "raised frame";
        } else {
            // kExit has no picture, so even its first column is highlighted.
            EXPECT_EQ(At(picture, rect.left(), y), Rgb(colors.highlight)) << "across the whole width";
        }
    }
}

TEST(IconMenu, GrayedItemShowsAnEmbossedPictureAndEtchedText) {
    IconMenuFixture fixture;
    QMenu& menu = fixture.FileMenu();
    fixture.Item(kChoosePrinter).setEnabled(false);
    const auto colors = Colors(menu);
    const QRect rect = menu.actionGeometry(&fixture.Item(kChoosePrinter));
    // The picture's top offset within this item, taken from the same layout rule the menu paints
    // with.
    const int g = iconmenu::LayoutItem(rect, true, true).pictureTop;

    QImage picture = fixture.PaintFileMenu();
    bool shadowSeen = false;
    // Scans the picture inside its frame. A grayed picture may use only the face, shadow and
    // button-highlight colours, and must show some shadow.
    for (int y = rect.top() + g + 2; y < rect.top() + g + 17; ++y) {
        for (int x = rect.left() + 2; x < rect.left() + 18; ++x) {
            const QRgb pixel = At(picture, x, y);
            EXPECT_TRUE(pixel == Rgb(colors.face) || pixel == Rgb(colors.shadow) ||
                        pixel == Rgb(colors.buttonHighlight))
                << x << "," << y;
            shadowSeen |= pixel == Rgb(colors.shadow);
        }
    }
    EXPECT_TRUE(shadowSeen);
    bool grayTextSeen = false;
    // From 25 pixels in, where the text lies, some pixels must be in the gray text colour.
    for (int x = rect.left() + 25; x < rect.right(); ++x) {
        for (int y = rect.top(); y <= rect.bottom(); ++y) {
            grayTextSeen |= At(picture, x, y) == Rgb(colors.grayText);
        }
    }
    EXPECT_TRUE(grayTextSeen);

    // Under the mouse: highlighted, the text once in the menu colour.
    menu.setActiveAction(&fixture.Item(kChoosePrinter));
    picture = fixture.PaintFileMenu();
    // Column 21 is the first highlighted column of an item with a picture.
    EXPECT_EQ(At(picture, rect.left() + 21, rect.top() + 1), Rgb(colors.highlight));
    int textPixels = 0;
    for (int x = rect.left() + 25; x < rect.right(); ++x) {
        for (int y = rect.top(); y <= rect.bottom(); ++y) {
            const QRgb pixel = At(picture, x, y);
            textPixels += pixel != Rgb(colors.highlight) ? 1 : 0;
            // Once highlighted, the grayed text shows no gray text colour, yet some pixels differ
            // from the highlight, so the text is still drawn.
            EXPECT_NE(pixel, Rgb(colors.grayText));
        }
    }
    EXPECT_GT(textPixels, 0);
}

// A desktop whose menu (window) colour is another than its button face, as
// some desktop themes have: the grayed picture keeps its shape, its ground
// stays the face colour instead of turning into a shadow-coloured square.
TEST(IconMenu, GrayedPictureKeepsItsShapeWhenTheMenuColourDiffersFromTheFace) {
    // The desktop's palette is in place before the menu is built, as it is
    // when the program starts.
    const auto shadowPixels = [](const QPalette& palette) {
        // The palette is set before the fixture is built and restored afterwards, which keeps the
        // themed colours from reaching later tests.
        const QPalette before = QApplication::palette();
        QApplication::setPalette(palette);
        IconMenuFixture fixture;
        QMenu& menu = fixture.FileMenu();
        fixture.Item(kChoosePrinter).setEnabled(false);
        const auto colors = Colors(menu);
        const QRect rect = menu.actionGeometry(&fixture.Item(kChoosePrinter));
        const int g = iconmenu::LayoutItem(rect, true, true).pictureTop;
        const QImage picture = fixture.PaintFileMenu();
        std::vector<QPoint> shadow;
        for (int y = rect.top() + g + 2; y < rect.top() + g + 17; ++y) {
            for (int x = rect.left() + 2; x < rect.left() + 18; ++x) {
                if (At(picture, x, y) == Rgb(colors.shadow)) {
                    // Positions are stored relative to the item, so the results for the two
                    // palettes compare directly.
                    shadow.emplace_back(x - rect.left(), y - rect.top());
                }
            }
        }
        QApplication::setPalette(before);
        return shadow;
    };
    QPalette themed = QApplication::palette();
    // The Window and Button colours are made to differ, as they do on the themed desktop.
    themed.setColor(QPalette::Window, QColor(0xef, 0xf0, 0xf1));
    themed.setColor(QPalette::Button, QColor(0xfc, 0xfc, 0xfc));
    themed.setColor(QPalette::Light, Qt::white);
    themed.setColor(QPalette::Dark, QColor(0x88, 0x8e, 0x93));
    ASSERT_NE(themed.color(QPalette::Window), themed.color(QPalette::Button));

    const std::vector<QPoint> plain = shadowPixels(QApplication::palette());
    const std::vector<QPoint> onTheme = shadowPixels(themed);
    ASSERT_FALSE(plain.empty());
    // 16 * 15 / 2 = 120 is half of the 16 by 15 picture. More shadow pixels than that would mean
    // the ground was painted in shadow.
    EXPECT_LT(onTheme.size(), 16u * 15u / 2) << "the ground turned dark";
    // With the ground kept at the face colour, the shadow must fall on exactly the same dots as
    // with the plain palette.
    EXPECT_EQ(onTheme, plain);
}

TEST(IconMenu, TickedItemsWithAndWithoutPicture) {
    IconMenuFixture fixture;
    QMenu& menu = fixture.FileMenu();
    const auto colors = Colors(menu);
    for (const int command : {kSend, kExit}) {
        // Both the pictured kSend and the unpictured kExit are made checked.
        fixture.Item(command).setCheckable(true);
        fixture.Item(command).setChecked(true);
    }
    QImage picture = fixture.PaintFileMenu();

    const QRect send = menu.actionGeometry(&fixture.Item(kSend));
    const iconmenu::ItemLayout sendLayout = iconmenu::LayoutItem(send, true, true);
    // A checked item with a picture gets a sunken frame: shadow at the outer top-left, button
    // highlight at the outer bottom-right and light3d at the inner top-left.
    EXPECT_EQ(At(picture, sendLayout.pictureOuter.left(), sendLayout.pictureOuter.top()), Rgb(colors.shadow))
        << "sunken frame";
    EXPECT_EQ(At(picture, sendLayout.pictureOuter.right(), sendLayout.pictureOuter.bottom()),
              Rgb(colors.buttonHighlight));
    EXPECT_EQ(At(picture, sendLayout.pictureInner.left(), sendLayout.pictureInner.top()),
              Rgb(colors.light3d));

    const QRect exit = menu.actionGeometry(&fixture.Item(kExit));
    const iconmenu::ItemLayout exitLayout = iconmenu::LayoutItem(exit, true, true);
    // Without a picture, a checked item shows the check mark in the menu text colour, inside a box
    // whose top-left pixel is shadow.
    for (const QPoint& pixel : iconmenu::CheckMarkPixels(exitLayout.checkMark)) {
        EXPECT_EQ(At(picture, pixel.x(), pixel.y()), Rgb(colors.menuText));
    }
    EXPECT_EQ(At(picture, exitLayout.checkBox.left(), exitLayout.checkBox.top()), Rgb(colors.shadow));

    // A radio item shows a dot.
    QActionGroup group(&menu);
    // A QActionGroup is exclusive by default, so adding the action to one turns it into a radio
    // item.
    group.addAction(&fixture.Item(kExit));
    picture = fixture.PaintFileMenu();
    const QPoint dot = exitLayout.radioDot.center();
    EXPECT_EQ(At(picture, dot.x(), dot.y()), Rgb(colors.menuText));
    // checkMark plus (0, 2) is the mark's first pixel, since firstRows[0] is 2, and a radio item
    // must leave it unpainted.
    EXPECT_NE(At(picture, exitLayout.checkMark.x(), exitLayout.checkMark.y() + 2), Rgb(colors.menuText))
        << "no check mark";
}

TEST(IconMenu, TypedLetterRunsItsItemAndOthersLeaveTheMenuOpen) {
    IconMenuFixture fixture;
    QMenu& menu = fixture.FileMenu();
    // Only popups made by the icon menu are recognised; a plain QMenu is not.
    EXPECT_TRUE(CIconMenu::IsIconMenuPopup(&menu));
    QMenu plain;
    EXPECT_FALSE(CIconMenu::IsIconMenuPopup(&plain));

    menu.popup(QPoint(0, 0));
    // Q matches no mnemonic in the file popup, so the menu stays open and no command is sent.
    QTest::keyClick(&menu, Qt::Key_Q);
    EXPECT_TRUE(menu.isVisible());
    EXPECT_TRUE(fixture.m_window.m_commands.empty());

    // O matches the read-file item's (&O), so the menu closes and the window receives kReadFile.
    QTest::keyClick(&menu, Qt::Key_O);
    EXPECT_FALSE(menu.isVisible());
    EXPECT_EQ(fixture.m_window.m_commands, std::vector<int>{kReadFile});

    QMenu& help = fixture.HelpMenu();
    help.popup(QPoint(0, 0));
    // Shift+A reaches the version item's (&A) in the help popup.
    QTest::keyClick(&help, Qt::Key_A, Qt::ShiftModifier);
    EXPECT_EQ(fixture.m_window.m_commands, (std::vector<int>{kReadFile, kVersion})) << "capital letters too";
}

TEST(IconMenu, NoBitmapLeavesTheItemWithoutAPicture) {
    IconMenuFixture fixture;
    // A given text with bitmap -1 replaces the read-file item's text and takes its picture away,
    // leaving only the owner-draw flag.
    fixture.m_iconMenu.SetItemIcon(QString("終了(&X)"), kReadFile, -1);
    const IconMenuItem& item = fixture.m_iconMenu.Items()[0].dropDown->Items()[0];
    EXPECT_EQ(item.bitmap, -1);
    EXPECT_EQ(item.picture, -1);
    EXPECT_TRUE(item.pictureList.isNull());
    EXPECT_EQ(item.flags, kMenuOwnerDraw);
    EXPECT_EQ(item.text, "終了(&X)") << "a given text replaces the item's";

    const IconMenuItem& withPicture = fixture.m_iconMenu.Items()[0].dropDown->Items()[1];
    // The write-file item keeps bitmap 161 as picture 0 of a list whose pictures are 16 by 15
    // pixels.
    EXPECT_EQ(withPicture.bitmap, 161);
    EXPECT_EQ(withPicture.picture, 0);
    EXPECT_EQ(withPicture.pictureList.size(), QSize(16, 15));
}

TEST(IconMenuDeathTest, ABitmapNeverRegisteredStopsTheProgram) {
    // The threadsafe style re-runs the test binary in the child process, so the fixture is built
    // again there before the death statement runs.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    IconMenuFixture fixture;
    // Bitmap 4242 was never registered, so SetItemIcon ends the program with this message.
    EXPECT_DEATH(fixture.m_iconMenu.SetItemIcon(std::nullopt, kReadFile, 4242),
                 "missing resource: bitmap 4242");
}
