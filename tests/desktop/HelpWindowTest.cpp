// SPDX-License-Identifier: Apache-2.0
// The help window while the program's main window runs modally, as the
// panel's does: the user scrolls it, follows its links and closes it with the
// close box. Events go through the window system, where a window blocked by
// a modal one gets none of them.
#include "CloseRequest.h"
#include "ModalDriver.h"
#include "ui/Dialog.h"
#include "ui/HelpWindow.h"

#include <QFile>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTextCursor>
#include <QWindow>

#include <gtest/gtest.h>

namespace {

constexpr int kWaitMs = 20000;
constexpr int kCloseAttempts = 10;

const ui::DialogTemplate& ModalWindowTemplate() {
    static const ui::DialogTemplate dialog{
        .id = 900,
        .caption = "モーダル",
        .rect = {0, 0, 160, 60},
        .font = {"ＭＳ Ｐゴシック", 9},
        .controls = {{.kind = ui::ControlKind::PushButton,
                      .id = ui::IDOK,
                      .text = "OK",
                      .rect = {50, 20, 50, 14},
                      .style = ui::Style::TabStop}},
    };
    return dialog;
}

// A help file longer than its window, with a link at its top to its end.
QString WriteHelpFile(const QTemporaryDir& folder) {
    QString html = QStringLiteral(
        "<html><head><title>ヘルプ</title></head><body>"
        "<h1><a href=\"#end\">最後へ</a></h1>");
    for (int i = 0; i < 200; ++i) {
        html += QStringLiteral("<p>段落 %1</p>").arg(i);
    }
    html += QStringLiteral("<p><a name=\"end\">最後</a></p></body></html>");
    const QString path = folder.filePath(QStringLiteral("TGPANEL.html"));
    QFile file(path);
    if (file.open(QIODevice::WriteOnly)) {
        file.write(html.toUtf8());
    }
    return path;
}

// Where the first character of the document lies, in the help window.
QPoint FirstCharacter(QTextBrowser& help) {
    QTextCursor cursor(help.document());
    cursor.setPosition(1);
    return help.viewport()->mapTo(&help, help.cursorRect(cursor).center());
}

TEST(HelpWindow, ScrollsFollowsLinksAndClosesWhileTheMainWindowIsModal) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = WriteHelpFile(folder);
    ui::Dialog mainWindow(ModalWindowTemplate());

    bool scrolled = false;
    bool followed = false;
    bool closed = false;
    const auto driver = onNextModal([&](QWidget& /*modal*/) {
        ASSERT_TRUE(ui::HtmlHelp(path.toStdString()));
        auto* help = qobject_cast<QTextBrowser*>(ui::helpWindow());
        ASSERT_NE(help, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(help));
        EXPECT_EQ(help->windowTitle(), QStringLiteral("ヘルプ"));
        QScrollBar* bar = help->verticalScrollBar();
        ASSERT_GT(bar->maximum(), 0) << "the file is longer than the window";

        QTest::keyClick(help->windowHandle(), Qt::Key_PageDown);
        scrolled = bar->value() > 0;

        bar->setValue(0);
        QTest::mouseClick(help->windowHandle(), Qt::LeftButton, {}, FirstCharacter(*help));
        followed = QTest::qWaitFor([&] { return bar->value() > bar->maximum() / 2; }, kWaitMs);

        // A request that comes while the window is still busy with the click
        // can go unanswered; a user clicks the close box again.
        for (int attempt = 0; attempt < kCloseAttempts && !closed; ++attempt) {
            ASSERT_TRUE(desktoptest::RequestClose(*help));
            closed = QTest::qWaitFor([] { return ui::helpWindow() == nullptr; }, kWaitMs / kCloseAttempts);
        }
        delete ui::helpWindow();
        mainWindow.EndDialog(ui::IDOK);
    });
    EXPECT_EQ(mainWindow.DoModal(), ui::IDOK);
    EXPECT_TRUE(scrolled) << "Page Down did not scroll";
    EXPECT_TRUE(followed) << "the link was not followed";
    EXPECT_TRUE(closed) << "the close box did not close the window";
}

}  // namespace
