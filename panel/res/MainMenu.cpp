// SPDX-License-Identifier: Apache-2.0
#include "MainWindowResource.h"
#include "MainWindowResources.h"
#include "PanelForms.h"

namespace {

// The menu's items that select a tab, one per settings page, then the test
// print.
std::vector<ui::MenuItemTemplate> PageMenuItems() {
    // One item per row of kSettingsPages, in tab order, so a new page row adds its item here,
    // followed by a separator and the test print.
    std::vector<ui::MenuItemTemplate> items;
    for (const SettingsPage& page : kSettingsPages) {
        items.push_back(ui::item(page.showCommand, page.menuText));
    }
    items.push_back(ui::separator());
    items.push_back(ui::item(ID_TEST_PRINT, "テスト印刷(&T)\tCtrl+T"));
    return items;
}

// The file menu's fixed Ctrl keys come first, then one Ctrl+key per settings page from its row,
// then Ctrl+T and F1 with no modifier.
std::vector<ui::Accelerator> MainAcceleratorEntries() {
    std::vector<ui::Accelerator> entries = {
        {Qt::Key_O, ui::kControl, ID_FILE_OPEN}, {Qt::Key_S, ui::kControl, ID_FILE_SAVE},
        {Qt::Key_W, ui::kControl, ID_SEND},      {Qt::Key_R, ui::kControl, ID_READ},
        {Qt::Key_I, ui::kControl, ID_FACTORY},   {Qt::Key_C, ui::kControl, ID_SELECT_PRINTER},
    };
    // The shortcut shown after the tab in a row's menuText is only text; this entry binds the key,
    // so the two must agree.
    for (const SettingsPage& page : kSettingsPages) {
        entries.push_back({page.key, ui::kControl, page.showCommand});
    }
    entries.push_back({Qt::Key_T, ui::kControl, ID_TEST_PRINT});
    entries.push_back({Qt::Key_F1, ui::kNoModifier, ID_HELP_CONTENTS});
    return entries;
}

}  // namespace

// Built once, on the first call. The middle popup takes its items from PageMenuItems, while the
// file and help popups are fixed lists.
const ui::MenuTemplate& MainMenuTemplate() {
    using ui::item;
    using ui::popup;
    using ui::separator;
    static const ui::MenuTemplate menu{
        .id = IDR_MAINMENU,
        .popups = {
            popup("ファイル(&F)",
                  {
                      item(ID_FILE_OPEN, "設定ファイルの読み込み(&O)...\tCtrl+O"),
                      item(ID_FILE_SAVE, "設定ファイルへの書き込み(&S)...\tCtrl+S"),
                      separator(),
                      item(ID_SEND, "設定値をプリンタへ送信(&W)\tCtrl+W"),
                      item(ID_READ, "プリンタ設定値読み込み(&R)\tCtrl+R"),
                      item(ID_FACTORY, "工場出荷設定を表示(&I)\tCtrl+I"),
                      separator(),
                      item(ID_SELECT_PRINTER, "プリンタの選択(&C)...\tCtrl+C"),
                      separator(),
                      item(ID_APP_EXIT, "終了(&X)\tAlt+F4"),
                  }),
            popup("メニュー(&M)", PageMenuItems()),
            popup("ヘルプ(&H)",
                  {
                      item(ID_HELP_CONTENTS, "ヘルプ目次(&H)\tF1"),
                      separator(),
                      item(ID_APP_ABOUT, "バージョン情報(&A)..."),
                  }),
        }};
    return menu;
}

// Uses the same id, IDR_MAINMENU, as the menu, and is built once with entries from
// MainAcceleratorEntries.
const ui::AcceleratorTable& MainAccelerators() {
    // Alt+F4 is no accelerator: it reaches the exit command as the window's
    // close (the system command SC_CLOSE).
    static const ui::AcceleratorTable table{.id = IDR_MAINMENU, .entries = MainAcceleratorEntries()};
    return table;
}
