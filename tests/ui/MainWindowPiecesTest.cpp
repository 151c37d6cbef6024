// SPDX-License-Identifier: Apache-2.0
// The pieces of a main window: menu bar from a template, accelerators taken
// before the controls, close box, command routing, toolbar, status bar, tabs,
// image lists and the help window.
#include "SampleTemplates.h"
#include "ui/AcceleratorTable.h"
#include "ui/Dialog.h"
#include "ui/HelpWindow.h"
#include "ui/ImageList.h"
#include "ui/MenuBar.h"
#include "ui/StatusBarCtrl.h"
#include "ui/TabCtrl.h"
#include "ui/ToolBarCtrl.h"
#include "ui/UiScript.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>

namespace {

// Command ids shared by the menu template, the accelerator table and the dialog; kNested is the
// one CommandDialog::OnCommand declines, so the tests use it for a command that nobody handles.
constexpr int kOpen = 101;
constexpr int kCopy = 102;
constexpr int kHelp = 103;
constexpr int kNested = 104;

// Its id, 142, is also the accelerator table's. The first popup has four entries (open, separator,
// copy, nested popup), which MenuBarTest counts; the text after the tab names the shortcut shown
// beside an item.
const ui::MenuTemplate kMenu{
    .id = 142,
    .popups = {ui::popup("ファイル(&F)", {ui::item(kOpen, "開く(&O)...\tCtrl+O"), ui::separator(),
                                          ui::item(kCopy, "選択(&C)\tCtrl+C"),
                                          ui::popup("その他(&Z)", {ui::item(kNested, "入れ子(&N)")})}),
               ui::popup("ヘルプ(&H)", {ui::item(kHelp, "目次(&H)\tF1")})}};

// Ctrl+O, Ctrl+C and F1 map to commands; any other combination, such as Ctrl+Shift+O, is left for
// the focused control.
const ui::AcceleratorTable kKeys{.id = 142,
                                 .entries = {{Qt::Key_O, ui::kControl, kOpen},
                                             {Qt::Key_C, ui::kControl, kCopy},
                                             {Qt::Key_F1, ui::kNoModifier, kHelp}}};

// Counts commands and close boxes; keys go through the accelerator table.
class CommandDialog : public ui::Dialog {
public:
    // Built on the sample address template, whose kPort line edit the accelerator and close-box
    // tests type into.
    CommandDialog() : ui::Dialog(sample::addressDialog()) {}
    // Handled commands in the order they ran; the tests compare the whole sequence.
    std::vector<int> m_commands;
    int m_closeBoxes = 0;
    int m_cancels = 0;
    // Cleared by a test partway through the dialog to show a key that goes untranslated.
    bool m_translate = true;

    // Returning false reports kNested as unhandled, so the routing test sees it dropped rather
    // than recorded.
    bool OnCommand(int commandId) override {
        if (commandId == kNested) {
            return false;
        }
        m_commands.push_back(commandId);
        return true;
    }
    // Counts SC_CLOSE before passing it on; the close-box test expects the base handling to reach
    // OnCancel.
    void OnSysCommand(unsigned command) override {
        if (command == ui::SC_CLOSE) {
            ++m_closeBoxes;
        }
        ui::Dialog::OnSysCommand(command);
    }
    // Only counts, so cancelling never ends the dialog; this is why window()->close() returns
    // false in the close-box test.
    void OnCancel() override { ++m_cancels; }
    // True means the key ran a command and is consumed; false lets the event go on to the control.
    bool PreTranslateMessage(QEvent* event) override {
        return m_translate && ui::TranslateAccelerator(*this, kKeys, event);
    }
};

// Answers tool tips for the buttons 1 and 2; 1's text is longer than the
// buffer.
class TipToolBar : public ui::ToolBarCtrl {
protected:
    // For id 1 the whole buffer is filled with no terminating zero; the test expects 79 'x'
    // characters back. Id 3 is left untouched and reads as an empty tip.
    void OnNeedText(ui::ToolTipText& request) override {
        if (request.id == 1) {
            std::memset(request.text, 'x', sizeof request.text);  // not terminated
        } else if (request.id == 2) {
            std::strcpy(request.text, "送信");
        }
    }
};

// Shows dialog modally; drive works on it and ends it.
void showModal(ui::Dialog& dialog, std::function<void(ui::Dialog&)> drive) {
    // Script messages become test failures, and the drive callback runs on the modal dialog with
    // this template id.
    ui::UiScript script([](const std::string& m) { ADD_FAILURE() << m; });
    script.expectModal(dialog.templateId(), std::move(drive));
    // Blocks until drive calls EndDialog.
    dialog.DoModal();
}

// Lays the colours out left to right as solid width-by-height squares; two colours at 16 by 16
// give a 32 by 16 image.
QPixmap stripOf(std::initializer_list<QColor> colours, int width, int height) {
    QImage strip(width * static_cast<int>(colours.size()), height, QImage::Format_RGB32);
    int left = 0;
    for (const QColor& colour : colours) {
        for (int y = 0; y < height; ++y) {
            for (int x = left; x < left + width; ++x) {
                strip.setPixelColor(x, y, colour);
            }
        }
        left += width;
    }
    return QPixmap::fromImage(strip);
}

}  // namespace

TEST(MenuText, LabelKeyNameAndMnemonic) {
    struct Case {
        std::string_view text, label, keyName, mnemonic, plain;
    };
    // "A&&B" is an escaped ampersand, so it has no mnemonic and reads "A&B"; a trailing lone '&'
    // marks nothing and is dropped; "&設定" shows that the mnemonic need not be Latin.
    for (const Case& c : {Case{"開く(&O)...\tCtrl+O", "開く(&O)...", "Ctrl+O", "O", "開く(O)..."},
                          Case{"A&&B", "A&&B", "", "", "A&B"}, Case{"&設定", "&設定", "", "設", "設定"},
                          Case{"終了", "終了", "", "", "終了"}, Case{"x&", "x&", "", "", "x"}}) {
        const ui::MenuText parts = ui::splitMenuText(c.text);
        EXPECT_EQ(parts.label, c.label);
        EXPECT_EQ(parts.keyName, c.keyName);
        EXPECT_EQ(ui::menuMnemonic(parts.label), c.mnemonic) << c.text;
        EXPECT_EQ(ui::menuLabelWithoutMarks(parts.label), c.plain) << c.text;
    }
    // The search reaches into the nested popup; an id that is not present gives null.
    EXPECT_EQ(ui::findMenuItem(kMenu, kNested)->text, "入れ子(&N)");
    EXPECT_EQ(ui::findMenuItem(kMenu, 999), nullptr);
}

TEST(MenuBarTest, BuiltFromTheTemplateAboveTheClientArea) {
    CommandDialog dialog;
    ui::MenuBar menu(kMenu);
    dialog.SetMenu(&menu);
    showModal(dialog, [&menu](ui::Dialog& dlg) {
        QMenuBar* bar = menu.widget();
        ASSERT_NE(bar, nullptr);
        EXPECT_EQ(bar->parentWidget(), dlg.window());
        const QList<QAction*> popups = bar->actions();
        ASSERT_EQ(popups.size(), 2);
        EXPECT_EQ(popups[0]->text(), QStringLiteral("ファイル(&F)"));
        const QList<QAction*> items = popups[0]->menu()->actions();
        ASSERT_EQ(items.size(), 4);
        EXPECT_EQ(items[0]->text(), QStringLiteral("開く(&O)...\tCtrl+O"));
        EXPECT_TRUE(items[1]->isSeparator());
        // items[3] is the nested popup; its item carries its command id in the action's data.
        EXPECT_EQ(items[3]->menu()->actions()[0]->data().toInt(), kNested);
        // The client area keeps the template's size under the menu bar.
        EXPECT_EQ(dlg.clientArea()->y(), bar->height());
        EXPECT_EQ(dlg.window()->height(), dlg.clientArea()->height() + bar->height());

        menu.EnableMenuItem(kCopy, false);
        EXPECT_FALSE(menu.IsMenuItemEnabled(kCopy));
        EXPECT_TRUE(menu.IsMenuItemEnabled(kOpen));
        // An unknown id reads as disabled.
        EXPECT_FALSE(menu.IsMenuItemEnabled(999));
        menu.action(kOpen)->trigger();
        menu.action(kCopy)->trigger();  // grayed: nothing
        dlg.EndDialog(ui::IDOK);
    });
    // The grayed kCopy trigger added nothing, so only kOpen ran.
    EXPECT_EQ(dialog.m_commands, std::vector<int>{kOpen});
    EXPECT_EQ(menu.widget(), nullptr);  // went with the window
}

TEST(AcceleratorTest, KeysRunCommandsBeforeTheFocusedControl) {
    CommandDialog dialog;
    ui::MenuBar menu(kMenu);
    dialog.SetMenu(&menu);
    showModal(dialog, [&](ui::Dialog& dlg) {
        auto* port = dlg.GetDlgItemAs<QLineEdit>(sample::kPort);
        port->setText("12000");
        port->selectAll();
        QTest::keyClick(port, Qt::Key_C, Qt::ControlModifier);  // the command, not a copy
        QTest::keyClick(port, Qt::Key_F1);
        QTest::keyClick(port, Qt::Key_O, Qt::ControlModifier | Qt::ShiftModifier);  // not in the table
        // X replaces the selected "12000", leaving "x".
        QTest::keyClick(port, Qt::Key_X);
        EXPECT_EQ(port->text(), "x");  // other keys reach the control

        menu.EnableMenuItem(kCopy, false);
        QTest::keyClick(port, Qt::Key_C, Qt::ControlModifier);  // grayed: swallowed, nothing runs
        dialog.m_translate = false;
        // With translation off, Ctrl+O reaches the line edit and runs no command.
        QTest::keyClick(port, Qt::Key_O, Qt::ControlModifier);  // without translation
        dlg.EndDialog(ui::IDOK);
    });
    // Ctrl+C and F1 ran; Ctrl+Shift+O, the grayed Ctrl+C and the untranslated Ctrl+O added
    // nothing.
    EXPECT_EQ(dialog.m_commands, (std::vector<int>{kCopy, kHelp}));
}

TEST(CloseBoxTest, RunsTheCloseSystemCommandWhoseDefaultIsCancel) {
    CommandDialog dialog;
    showModal(dialog, [](ui::Dialog& dlg) {
        // The close box sends SC_CLOSE, which reaches the counting OnCancel.
        EXPECT_FALSE(dlg.window()->close());  // OnCancel ends nothing here
        QTest::keyClick(dlg.window(), Qt::Key_Escape);
        // Alt+F4 is the close box's key, also with the focus in a control
        // and without a window manager that takes it.
        QTest::keyClick(dlg.GetDlgItemAs<QLineEdit>(sample::kPort), Qt::Key_F4, Qt::AltModifier);
        dlg.EndDialog(ui::IDOK);
    });
    // close() and Alt+F4 each count as a close box; Escape reaches OnCancel without one, which
    // makes three cancels.
    EXPECT_EQ(dialog.m_closeBoxes, 2);
    EXPECT_EQ(dialog.m_cancels, 3);
}

TEST(CommandRoutingTest, UnhandledCommandGoesToTheOwnerDialog) {
    CommandDialog owner;
    ui::Dialog page(sample::addressDialog());  // handles no command
    showModal(owner, [&](ui::Dialog& dlg) {
        // Created inside the owner's client area, so commands the page does not handle go up to
        // the owner.
        ASSERT_TRUE(page.Create(dlg.clientArea()));
        page.SendCommand(kOpen);
        page.SendCommand(kNested);  // the owner does not handle it either: dropped
        dlg.EndDialog(ui::IDOK);
    });
    EXPECT_EQ(owner.m_commands, std::vector<int>{kOpen});
}

TEST(ToolBarTest, ButtonsImagesTipsAndEnabling) {
    CommandDialog dialog;
    showModal(dialog, [&](ui::Dialog& dlg) {
        TipToolBar toolBar;
        toolBar.Create(dlg, 2016);
        // Two 16-pixel images: index 0 is red and index 1 is blue. Button 3 asks for image 7,
        // which does not exist.
        toolBar.SetImageList(ui::imageListFromStrip(stripOf({Qt::red, Qt::blue}, 16, 16), 16, std::nullopt));
        const ui::ToolBarEntry entries[] = {ui::toolSeparator(), ui::toolButton(1, 0), ui::toolButton(2, 1),
                                            ui::toolButton(3, 7)};
        toolBar.AddButtons(entries);
        toolBar.AutoSize();
        // The object name is the id given to Create.
        EXPECT_EQ(toolBar.widget()->objectName(), "2016");
        EXPECT_EQ(toolBar.widget()->geometry().topLeft(), QPoint(0, 0));
        EXPECT_EQ(toolBar.widget()->width(), dlg.clientArea()->width());
        ASSERT_EQ(toolBar.widget()->actions().size(), 4);
        EXPECT_TRUE(toolBar.widget()->actions()[0]->isSeparator());

        EXPECT_EQ(toolBar.toolTipText(1), QString(79, 'x'));  // cut to the buffer
        EXPECT_EQ(toolBar.toolTipText(2), QStringLiteral("送信"));
        EXPECT_EQ(toolBar.toolTipText(3), QString());
        EXPECT_EQ(toolBar.buttonWidget(2)->accessibleName(), QStringLiteral("送信"));
        EXPECT_FALSE(toolBar.button(1)->icon().isNull());
        EXPECT_TRUE(toolBar.button(3)->icon().isNull());  // no such image

        toolBar.EnableButton(2, false);
        EXPECT_FALSE(toolBar.IsButtonEnabled(2));
        // An id with no button reads as disabled.
        EXPECT_FALSE(toolBar.IsButtonEnabled(99));
        qobject_cast<QToolButton*>(toolBar.buttonWidget(1))->click();
        qobject_cast<QToolButton*>(toolBar.buttonWidget(2))->click();  // grayed
        dlg.EndDialog(ui::IDOK);
    });
    // The button id serves as the command; the grayed button 2 ran nothing.
    EXPECT_EQ(dialog.m_commands, std::vector<int>{1});
}

TEST(StatusBarTest, PartsEndAtTheirEdgesAndTheLastRunsToTheEnd) {
    CommandDialog dialog;
    showModal(dialog, [&](ui::Dialog& dlg) {
        ui::StatusBarCtrl bar;
        bar.Create(dlg, 2015);
        // The bar sits on the bottom edge of the client area, whose last pixel row is height - 1.
        EXPECT_EQ(bar.widget()->geometry().bottom(), dlg.clientArea()->height() - 1);
        EXPECT_EQ(bar.width(), dlg.clientArea()->width());
        bar.SetText(0, "kept");
        // 120 is the right edge of part 0, so part 0 ends at pixel 119; -1 makes the last part run
        // to the bar's end.
        bar.SetParts({120, -1});
        EXPECT_EQ(bar.GetParts(), 2);
        EXPECT_EQ(bar.GetRect(0).right(), 119);
        EXPECT_EQ(bar.GetRect(1).left(), 120);
        EXPECT_EQ(bar.GetRect(1).right(), bar.width() - 1);
        // Text set before SetParts survives the change of parts.
        EXPECT_EQ(bar.GetText(0), "kept");
        bar.SetText(1, "接続先： USB001");
        // Index 5 is beyond the two parts: setting it is ignored and reading it gives an empty
        // string.
        bar.SetText(5, "ignored");
        EXPECT_EQ(bar.GetText(1), "接続先： USB001");
        EXPECT_EQ(bar.GetText(5), "");
        dlg.EndDialog(ui::IDOK);
    });
}

TEST(TabCtrlTest, TitlesImagesAndQuietSelection) {
    QTabWidget widget;
    int notifications = 0;
    QObject::connect(&widget, &QTabWidget::currentChanged, [&] { ++notifications; });
    ui::TabCtrl tabs(&widget);
    tabs.SetImageList(ui::imageListFromStrip(stripOf({Qt::red, Qt::green}, 16, 16), 16, std::nullopt));
    // InsertItem returns the new index; image 5 is outside the two-image list, so tab 1 gets no
    // icon.
    EXPECT_EQ(tabs.InsertItem(0, "微調整設定  ", 0), 0);
    EXPECT_EQ(tabs.InsertItem(1, "IP", 5), 1);
    EXPECT_EQ(widget.tabText(0), QStringLiteral("微調整設定  "));
    EXPECT_FALSE(widget.tabIcon(0).isNull());
    EXPECT_TRUE(widget.tabIcon(1).isNull());
    // SetCurSel returns the previous selection, or -1 for an index with no tab. Neither call
    // raises currentChanged.
    EXPECT_EQ(tabs.SetCurSel(1), 0);
    EXPECT_EQ(tabs.GetCurSel(), 1);
    EXPECT_EQ(tabs.SetCurSel(2), -1);
    EXPECT_EQ(notifications, 0);
    widget.setCurrentIndex(0);  // as the user's click does
    EXPECT_EQ(notifications, 1);
}

TEST(ImageListTest, StripCutIntoImagesWithTheTransparentColour) {
    const QColor grey(192, 192, 192);
    QImage strip = stripOf({grey, Qt::blue}, 16, 16).toImage();
    // At 40 pixels wide the strip holds two whole 16-pixel images and an 8-pixel remainder, which
    // yields no image.
    strip = strip.copy(0, 0, 40, 16);  // a narrow remainder of 8 pixels
    strip.setPixelColor(3, 3, Qt::black);
    const std::vector<QImage> images = ui::cutImageStrip(strip, 16, grey);
    ASSERT_EQ(images.size(), 2u);
    // Pixels in the transparent colour get alpha 0; the black pixel and the blue image are kept as
    // they are.
    EXPECT_EQ(images[0].pixelColor(0, 0).alpha(), 0);
    EXPECT_EQ(images[0].pixelColor(3, 3), QColor(Qt::black));
    EXPECT_EQ(images[1].pixelColor(0, 0), QColor(Qt::blue));
    EXPECT_TRUE(ui::cutImageStrip(QImage(), 16, grey).empty());
    // An empty strip or a zero image width gives no images.
    EXPECT_TRUE(ui::cutImageStrip(strip, 0, grey).empty());
}

TEST(HelpWindowTest, ShowsAReadableFileAndRefusesAMissingOne) {
    QTemporaryDir folder;
    const std::string path = folder.filePath("help.html").toStdString();
    // A missing file is refused, and no window is opened.
    EXPECT_FALSE(ui::HtmlHelp(path));
    EXPECT_EQ(ui::helpWindow(), nullptr);
    std::ofstream(path) << "<html><head><title>ヘルプ</title></head><body><h1>目次</h1></body></html>";
    ASSERT_TRUE(ui::HtmlHelp(path));
    QWidget* window = ui::helpWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->windowTitle(), QStringLiteral("ヘルプ"));
    ASSERT_TRUE(ui::HtmlHelp(path));
    EXPECT_EQ(ui::helpWindow(), window);  // the open window is reused
    window->close();
    // Closing schedules the window's deletion; running the deferred deletes destroys it, and
    // helpWindow then reports none.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(ui::helpWindow(), nullptr);
}
