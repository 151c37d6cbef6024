// SPDX-License-Identifier: Apache-2.0
// The DIP switch page: the levers drawn at their slots inside the picture
// frame, the text box, the three bitmaps, and nothing collected.
#include "CForm_DIPSW.h"
#include "DipSwitchBitmaps.h"
#include "FormResource.h"
#include "ui/WidgetRenderer.h"

#include <QDialog>
#include <QFrame>
#include <QSet>

#include <gtest/gtest.h>

namespace {

const QRgb kWhite = qRgb(0xFF, 0xFF, 0xFF);
const QRgb kBlack = qRgb(0x00, 0x00, 0x00);
const QRgb kLightGrey = qRgb(0xC0, 0xC0, 0xC0);
const QRgb kBrightRed = qRgb(0xFF, 0x00, 0x00);
const QRgb kDarkRed = qRgb(0x80, 0x00, 0x00);

SettingsImage WithSwitches(const DipSwitchStates& states) {
    SettingsImage image;
    for (std::size_t i = 0; i < states.size(); ++i) {
        image.SetParam(static_cast<int>(i), states[i]);
    }
    return image;
}

class DipSwitchForm : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(m_page.Create(nullptr)); }

    // The page's picture and the place of the frame's inside in it.
    QImage Picture(QPoint& origin) {
        auto* frame = m_page.GetDlgItemAs<QFrame>(IDC_DIPSW_PICTURE);
        origin = frame->geometry().topLeft() + frame->contentsRect().topLeft();
        return ui::renderWidget(*m_page.window()).convertToFormat(QImage::Format_RGB32);
    }
    // A pixel of switch n's slot, at (x, y) within the slot.
    static QRgb SlotPixel(const QImage& picture, QPoint origin, int n, int x, int y) {
        const QPoint at = origin + DipSwitchSlot(n) + QPoint(x, y);
        return picture.pixel(at);
    }

    CForm_DIPSW m_page;
};

TEST_F(DipSwitchForm, LeversStandAtTheirSlotsInsideTheFrame) {
    m_page.ShowValues(WithSwitches({1, 0, 3, -1, 1, 0, 2, 1, 0, 1}));
    QPoint origin;
    const QImage picture = Picture(origin);
    struct Case {
        int n;
        QRgb top;     // (12, 12): ON lever inside, OFF base, or the empty slot
        QRgb band;    // (12, 25): the grey band of the slot and the levers' stems
        QRgb bottom;  // (12, 45): OFF lever inside, ON base, or the empty slot
    };
    const Case cases[] = {
        {1, kDarkRed, kBrightRed, kLightGrey}, {2, kLightGrey, kLightGrey, kDarkRed},
        {3, kWhite, kLightGrey, kWhite},       {4, kWhite, kLightGrey, kWhite},
        {7, kWhite, kLightGrey, kWhite},       {10, kDarkRed, kBrightRed, kLightGrey},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SlotPixel(picture, origin, c.n, 12, 12), c.top) << "switch " << c.n;
        EXPECT_EQ(SlotPixel(picture, origin, c.n, 12, 25), c.band) << "switch " << c.n;
        EXPECT_EQ(SlotPixel(picture, origin, c.n, 12, 45), c.bottom) << "switch " << c.n;
    }
    // The black panel between the slots and the white margin left of it.
    EXPECT_EQ(SlotPixel(picture, origin, 1, -3, 20), kBlack);
    EXPECT_EQ(SlotPixel(picture, origin, 1, -39, 70), kWhite);

    // Repainting draws the same picture; new values redraw it.
    EXPECT_EQ(Picture(origin), picture);
    m_page.ShowValues(WithSwitches({}));
    EXPECT_EQ(SlotPixel(Picture(origin), origin, 1, 12, 45), kDarkRed);
}

TEST_F(DipSwitchForm, TheTextBoxShowsTheSevenLinesAndTakesNoTyping) {
    EXPECT_EQ(m_page.GetDlgItemText(IDC_DIPSW_TEXT).substr(0, 30), "DIPSW   1 - 2 : モード１\r\n")
        << "all OFF before any values arrive";
    DipSwitchStates unknown;
    unknown.fill(3);
    m_page.ShowValues(WithSwitches(unknown));
    EXPECT_EQ(m_page.GetDlgItemText(IDC_DIPSW_TEXT), DipSwitchText(unknown));
    QWidget* text = m_page.GetDlgItem(IDC_DIPSW_TEXT);
    EXPECT_EQ(text->focusPolicy(), Qt::ClickFocus);
    EXPECT_TRUE(text->property("readOnly").toBool());
}

TEST_F(DipSwitchForm, NothingIsCollected) {
    m_page.ShowValues(WithSwitches({1, 1, 1}));
    SettingsImage image = WithSwitches({0, 3, 0, 1});
    const SettingsImage before = image;
    m_page.CollectValues(image);
    EXPECT_EQ(image, before);
}

TEST(DipSwitchBitmaps, SizesColoursAndTheOffLeverUpsideDown) {
    const QImage background = LoadDipSwitchBitmap(IDB_DIPSW_BACKGROUND);
    const QImage on = LoadDipSwitchBitmap(IDB_DIPSW_ON);
    const QImage off = LoadDipSwitchBitmap(IDB_DIPSW_OFF);
    EXPECT_EQ(background.size(), QSize(351, 82));
    EXPECT_EQ(on.size(), QSize(24, 55));
    EXPECT_EQ(off.size(), QSize(24, 55));
    EXPECT_TRUE(LoadDipSwitchBitmap(999).isNull());
    for (const QImage& bitmap : {background, on, off}) {
        EXPECT_EQ(bitmap.format(), QImage::Format_Indexed8);
        EXPECT_LE(bitmap.colorCount(), 16);
    }
    EXPECT_EQ(on.mirrored(false, true), off);
    EXPECT_EQ(on.pixel(0, 0), kBrightRed);
    EXPECT_EQ(on.pixel(3, 3), kDarkRed);
    EXPECT_EQ(on.pixel(12, 28), kLightGrey);
    EXPECT_EQ(on.pixel(0, 31), kWhite);  // outline of the base
    EXPECT_EQ(on.pixel(12, 40), kLightGrey);
    EXPECT_EQ(background.pixel(32, 0), kBlack);
    EXPECT_EQ(background.pixel(348, 65), kBlack);
    EXPECT_EQ(background.pixel(349, 30), kWhite);
    EXPECT_EQ(background.pixel(39 + 31 * 9, 20), kWhite);  // slot 10
    EXPECT_EQ(background.pixel(39 + 31 * 9, 32), kLightGrey);
}

}  // namespace
