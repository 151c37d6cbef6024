// SPDX-License-Identifier: Apache-2.0
// Pictures of dialogs drawn offscreen, and the application set-up.
#include "SampleTemplates.h"
#include "ui/ApplicationSetup.h"
#include "ui/Dialog.h"
#include "ui/WidgetRenderer.h"

#include <QApplication>
#include <QFontInfo>
#include <QProxyStyle>
#include <QSet>
#include <QStyleOption>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Creates the address dialog's window without running it modally and writes it as a PNG. The image
// must have the widget's size and show dark text pixels inside the first control's rectangle, and
// writing into a folder that does not exist must fail.
TEST(Rendering, DialogIsWrittenAsPngOfItsSizeWithItsTextDrawn) {
    ui::Dialog dialog(sample::addressDialog());
    ASSERT_TRUE(dialog.Create(nullptr));
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("address.png"));
    ASSERT_TRUE(ui::renderToPng(*dialog.window(), path));
    const QImage picture(path);
    ASSERT_FALSE(picture.isNull());
    EXPECT_EQ(picture.size(), dialog.window()->size());
    // The first label's rectangle holds dark text pixels on the light dialog.
    const QRect label = dialog.controlAt(0)->geometry();
    // Counts pixels whose gray level is below 96 on a 0 to 255 scale; more than 50 of them is
    // taken as drawn text.
    int dark = 0;
    for (int y = label.top(); y <= label.bottom(); ++y) {
        for (int x = label.left(); x <= label.right(); ++x) {
            dark += qGray(picture.pixel(x, y)) < 96 ? 1 : 0;
        }
    }
    EXPECT_GT(dark, 50);
    // The subfolder "missing" is never created, so the write must fail.
    EXPECT_FALSE(ui::renderToPng(*dialog.window(), folder.filePath(QStringLiteral("missing/a.png"))));
}

// Setting up with the dialog font installs a Japanese translation for the toolkit's own texts and
// makes the application font resolve to IPAPGothic.
TEST(ApplicationSetup, ToolkitDialogsSpeakJapaneseInTheDialogFont) {
    const QFont before = QApplication::font();
    EXPECT_TRUE(ui::setUpApplication(*qApp, {"ＭＳ Ｐゴシック", 9}));
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("キャンセル"));
    EXPECT_EQ(QFontInfo(QApplication::font()).family(), QStringLiteral("IPAPGothic"));
    // The earlier font is restored so that later tests see it unchanged.
    QApplication::setFont(before);
}

// The application style is a QProxyStyle. For both toolbar extension button pictures and for both
// text directions, its icon matches the base style's icon in available sizes and in pixels at 16
// and 32.
TEST(ApplicationSetup, ExtensionButtonPicturesAreThePlatformStyles) {
    ui::setUpApplication(*qApp, {"ＭＳ Ｐゴシック", 9});
    const auto* style = qobject_cast<const QProxyStyle*>(QApplication::style());
    ASSERT_NE(style, nullptr);
    QStyleOption rightToLeft;
    rightToLeft.direction = Qt::RightToLeft;
    for (const auto which :
         {QStyle::SP_ToolBarHorizontalExtensionButton, QStyle::SP_ToolBarVerticalExtensionButton}) {
        for (const QStyleOption* option : std::initializer_list<const QStyleOption*>{nullptr, &rightToLeft}) {
            const QIcon deferred = style->standardIcon(which, option);
            const QIcon platform = style->baseStyle()->standardIcon(which, option);
            ASSERT_FALSE(platform.isNull());
            EXPECT_FALSE(deferred.isNull());
            EXPECT_EQ(deferred.availableSizes(), platform.availableSizes());
            for (const int size : {16, 32}) {
                EXPECT_EQ(deferred.pixmap(size).toImage(), platform.pixmap(size).toImage())
                    << which << " " << size;
            }
        }
    }
}

}  // namespace
