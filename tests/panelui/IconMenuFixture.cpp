// SPDX-License-Identifier: Apache-2.0
#include "IconMenuFixture.h"

#include "ui/ResourceTable.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace iconmenutest {

// Built once on the first call, so every caller gets the same object. The file popup runs read
// file 0, write file 1, separator 2, send 3, read 4, factory 5, separator 6, choose printer 7,
// separator 8, exit 9, and the tests index actions by these positions.
const ui::MenuTemplate& MenuTemplate() {
    static const ui::MenuTemplate menu{
        .id = 9142,
        .popups = {
            ui::popup("ファイル(&F)", {ui::item(kReadFile, "設定ファイルの読み込み(&O)...\tCtrl+O"),
                                       ui::item(kWriteFile, "設定ファイルへの書き込み(&S)...\tCtrl+S"),
                                       ui::separator(), ui::item(kSend, "設定値をプリンタへ送信(&W)\tCtrl+W"),
                                       ui::item(kRead, "プリンタ設定値読み込み(&R)\tCtrl+R"),
                                       ui::item(kFactory, "工場出荷設定を表示(&I)\tCtrl+I"), ui::separator(),
                                       ui::item(kChoosePrinter, "プリンタの選択(&C)...\tCtrl+C"),
                                       ui::separator(), ui::item(kExit, "終了(&X)\tAlt+F4")}),
            ui::popup("ヘルプ(&H)", {ui::item(kHelpContents, "ヘルプ目次(&H)\tF1"), ui::separator(),
                                     ui::item(kVersion, "バージョン情報(&A)...")})}};
    return menu;
}

namespace {

// Window template for MenuWindow; it carries the same id, 9142, as the menu.
const ui::DialogTemplate& WindowTemplate() {
    static const ui::DialogTemplate dialog{
        .id = 9142, .caption = "menu", .rect = {0, 0, 200, 60}, .font = {"ＭＳ Ｐゴシック", 9}};
    return dialog;
}

}  // namespace

MenuWindow::MenuWindow() : ui::Dialog(WindowTemplate()) {}

// Records each command in arrival order and reports it as handled.
bool MenuWindow::OnCommand(int commandId) {
    m_commands.push_back(commandId);
    return true;
}

IconMenuFixture::IconMenuFixture() {
    // The menu must be in the resource table before LoadMenu looks it up by id.
    ui::ResourceTable<ui::MenuTemplate>::add(MenuTemplate().id, MenuTemplate());
    m_iconMenu.LoadMenu(MenuTemplate().id);
    // Gives six file-popup items their bitmap ids. The help items and Exit keep no picture.
    for (const auto& [command, bitmap] : {std::pair{kReadFile, 160},
                                          {kWriteFile, 161},
                                          {kFactory, 163},
                                          {kChoosePrinter, 193},
                                          {kSend, 194},
                                          {kRead, 213}}) {
        m_iconMenu.SetItemIcon(std::nullopt, command, bitmap);
    }
    // The menu bar builds its popups through the icon menu's factory, so they are icon menus.
    m_menuBar = std::make_unique<ui::MenuBar>(MenuTemplate(), m_iconMenu.PopupFactory());
    // The window is created before the menu bar is set on it.
    m_window.Create(nullptr);
    m_window.SetMenu(m_menuBar.get());
}

IconMenuFixture::~IconMenuFixture() {
    m_window.DestroyWindow();
}

QMenu& IconMenuFixture::FileMenu() const {
    // The menu bar's first top-level action opens the file popup, and its second opens the help
    // popup.
    return *m_menuBar->widget()->actions().at(0)->menu();
}

QMenu& IconMenuFixture::HelpMenu() const {
    return *m_menuBar->widget()->actions().at(1)->menu();
}

QAction& IconMenuFixture::Item(int command) const {
    return *m_menuBar->action(command);
}

QImage IconMenuFixture::PaintFileMenu() const {
    QMenu& menu = FileMenu();
    // adjustSize lays the menu out at its own size, so grab can paint it even though it is never
    // shown.
    menu.adjustSize();
    return menu.grab().toImage();
}

}  // namespace iconmenutest
