// SPDX-License-Identifier: Apache-2.0
#include "MainWindowResources.h"

#include "MainWindowResource.h"
#include "MenuBitmaps.h"
#include "ui/ResourceTable.h"
#include "ui/Resources.h"
#include "ui/TemplateRegistry.h"

namespace {
#include "art/icon198.xpm"
#include "art/tabs196.xpm"
#include "art/toolbar150.xpm"
}  // namespace

// Menu 142 and accelerator table 142 share one id without clashing, because each goes into its own
// ResourceTable instantiation.
void RegisterMainWindowResources() {
    // The menu pictures land in the same BitmapTable as bitmaps 150 and 196 below, and their ids
    // (160 to 217) stay clear of those two.
    RegisterMenuBitmaps();
    ui::TemplateRegistry::add(PanelTemplate());
    ui::TemplateRegistry::add(AboutTemplate());
    ui::ResourceTable<ui::MenuTemplate>::add(IDR_MAINMENU, MainMenuTemplate());
    ui::ResourceTable<ui::AcceleratorTable>::add(IDR_MAINMENU, MainAccelerators());

    ui::BitmapTable::add(IDB_TOOLBAR, {kToolbarBitmap});
    ui::BitmapTable::add(IDB_TABS, {kTabBitmap});
    ui::IconTable::add(IDI_PANEL, {kPanelIcon});

    // These texts are keyed by the toolbar ids 2000 to 2006 rather than by the menu commands. The
    // last one uses command id 32805, for which no toolbar id is defined.
    ui::StringTable::add(ID_TB_FILE_OPEN, "設定ファイルの読み込み");
    ui::StringTable::add(ID_TB_FILE_SAVE, "設定ファイルへの書き込み");
    ui::StringTable::add(ID_TB_SEND, "設定値をプリンタへ送信");
    ui::StringTable::add(ID_TB_READ, "プリンタ設定値読み込み");
    ui::StringTable::add(ID_TB_FACTORY, "工場出荷設定を表示");
    ui::StringTable::add(ID_TB_SELECT_PRINTER, "プリンタの選択");
    ui::StringTable::add(ID_TB_TEST_PRINT, "テスト印刷");
    ui::StringTable::add(ID_DATA_CHECK, "データチェック用コマンド");
}
