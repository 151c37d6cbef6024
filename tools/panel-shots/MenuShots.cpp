// SPDX-License-Identifier: Apache-2.0
#include "MenuShots.h"

#include "CIconMenu.h"
#include "MainIconMenu.h"
#include "MainWindowResource.h"
#include "MainWindowResources.h"
#include "ui/Dialog.h"
#include "ui/MenuBar.h"
#include "ui/ResourceTable.h"
#include "ui/WidgetRenderer.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace {

// A window that only carries the menu bar.
const ui::DialogTemplate& MenuWindowTemplate() {
    // Template id 0, with a small fixed rectangle that only serves as a frame for the menu bar. It
    // is static, so the reference returned stays valid.
    static const ui::DialogTemplate dialog{
        .id = 0, .caption = "menu", .rect = {0, 0, 200, 40}, .font = {"ＭＳ Ｐゴシック", 9}};
    return dialog;
}

}  // namespace

void ShootMenus(const QDir& folder, const std::function<void(const std::string&)>& report) {
    // Resources are registered before ResourceTable::require looks up IDR_MAINMENU. The icon menu
    // is loaded before its popup factory is handed to the menu bar.
    RegisterMainWindowResources();
    CIconMenu iconMenu;
    LoadMainIconMenu(iconMenu);
    ui::MenuBar menuBar(ui::ResourceTable<ui::MenuTemplate>::require(IDR_MAINMENU), iconMenu.PopupFactory());
    ui::Dialog window(MenuWindowTemplate());
    window.Create(nullptr);
    window.SetMenu(&menuBar);
    // The printer choice is grayed before any shot, so all four pictures show it disabled.
    menuBar.EnableMenuItem(ID_SELECT_PRINTER, false);

    // Takes the drop-down of the menuIndex-th top-level entry and marks active as its highlighted
    // item. The menu is never popped up, so it is sized with adjustSize before rendering.
    const auto shoot = [&](int menuIndex, QAction* active, const char* name) {
        QMenu* dropDown = menuBar.widget()->actions().at(menuIndex)->menu();
        dropDown->setActiveAction(active);
        dropDown->adjustSize();
        const QString path = folder.filePath(QString::fromUtf8(name));
        if (ui::renderToPng(*dropDown, path)) {
            std::printf("%s\n", qPrintable(path));
        } else {
            report("cannot write " + path.toStdString());
        }
    };
    shoot(0, menuBar.action(ID_SEND), "142-file-menu.png");
    shoot(0, menuBar.action(ID_SELECT_PRINTER), "142-file-menu-grayed-selected.png");
    // Ticks are set only after the first two shots, so those show no ticks. Each action is made
    // checkable first, because Qt ignores setChecked on an action that is not checkable.
    for (const int command : {ID_SEND, ID_APP_EXIT}) {
        menuBar.action(command)->setCheckable(true);
        menuBar.action(command)->setChecked(true);
    }
    shoot(0, menuBar.action(ID_APP_EXIT), "142-file-menu-ticked.png");
    shoot(1, menuBar.action(ID_SHOW_ADJUST), "142-menu-menu.png");
    // The window is destroyed here, while menuBar and iconMenu are still alive.
    window.DestroyWindow();
}
