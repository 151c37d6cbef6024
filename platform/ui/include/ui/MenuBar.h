// SPDX-License-Identifier: Apache-2.0
#pragma once
// A window's menu bar built from a menu template (MenuTemplate.h). Choosing an
// item sends its command id to the dialog (Dialog::SendCommand). Items are
// enabled or grayed by command id, and keep that state for the life of the
// window they were built in.
//
//   ui::MenuBar menu(kMenuTemplate);
//   dialog.SetMenu(&menu);              // in OnInitDialog
//   menu.EnableMenuItem(32798, false);  // grayed
//
// Menus that paint their own items give a popup factory: it makes the QMenu
// of each popup of the template (the factory fills nothing; the menu bar adds
// the items).

#include "ui/MenuTemplate.h"

#include <QPointer>

#include <functional>
#include <map>

class QAction;
class QMenu;
class QMenuBar;
class QWidget;

namespace ui {

class Dialog;

class MenuBar {
public:
    using PopupFactory = std::function<QMenu*(const MenuItemTemplate& popup, QWidget* parent)>;

    explicit MenuBar(const MenuTemplate& menu, PopupFactory popupFactory = {});
    ~MenuBar();
    MenuBar(const MenuBar&) = delete;
    MenuBar& operator=(const MenuBar&) = delete;

    const MenuTemplate& menuTemplate() const { return m_template; }

    // Builds the menu bar widget for dialog's window (the dialog's SetMenu
    // calls this); the window owns it. Commands go to the dialog.
    QMenuBar* build(Dialog& dialog);
    // The built menu bar, or null.
    QMenuBar* widget() const;
    // The item of that command, or null (none, or not built).
    QAction* action(int commandId) const;

    // Enables the item, or grays and disables it. Unknown ids are ignored.
    void EnableMenuItem(int commandId, bool enabled);
    // False for a grayed item and for an unknown id.
    bool IsMenuItemEnabled(int commandId) const;

private:
    void addItems(QMenu& menu, const std::vector<MenuItemTemplate>& items, Dialog& dialog);
    QMenu* makePopup(const MenuItemTemplate& popup, QWidget* parent);

    const MenuTemplate& m_template;
    PopupFactory m_popupFactory;
    QPointer<QMenuBar> m_menuBar;
    std::map<int, QPointer<QAction>> m_actions;
};

}  // namespace ui
