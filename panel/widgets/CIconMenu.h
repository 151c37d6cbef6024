// SPDX-License-Identifier: Apache-2.0
// CIconMenu.h - the main window's menu with pictures: every drop-down item is
// measured and painted by this component (picture column, raised and sunken
// frames, embossed pictures of grayed items, lined-up accelerators), and a
// typed letter runs the item it marks. The menu bar's own entries stay plain.
//
// A CIconMenu holds the records of one menu level and owns the CIconMenu
// objects of its drop-down menus. It lives with the main window object; the
// drop-down menu widgets come and go with the window. The menu bar is built by
// ui::MenuBar from the same template, with PopupFactory() making each
// drop-down widget, so that the widget asks its CIconMenu how to show its
// items:
//
//   m_iconMenu.LoadMenu(142);
//   m_iconMenu.SetItemIcon(std::nullopt, 32781, 160);
//   ui::MenuBar menuBar(menu142, m_iconMenu.PopupFactory());
//
// The user-interface thread only.
#pragma once

#include "IconMenuItem.h"
#include "ui/MenuBar.h"
#include "ui/MenuTemplate.h"

#include <QPointer>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

class IconMenuPopup;
class QMenu;

class CIconMenu {
public:
    CIconMenu();
    ~CIconMenu();
    CIconMenu(const CIconMenu&) = delete;
    CIconMenu& operator=(const CIconMenu&) = delete;

    // Builds the records of the whole menu from the menu template with that
    // id: one per menu bar entry (plain text items) and one per item of each
    // drop-down menu, whose accelerators are lined up once its last item is
    // in (measured when the records are first read). A menu the program never
    // registered stops it (ui/MissingResource.h).
    void LoadMenu(int menuId);

    // Gives the item with that command, in this menu or any of its drop-down
    // menus (the first found depth-first in item order), a picture from the
    // bitmap resource (none for -1; a bitmap the program never registered
    // stops it; the picture is made when the records are first read) and,
    // when text is given, that text.
    void SetItemIcon(const std::optional<QString>& text, int command, int bitmap);

    // Makes the widget of each drop-down menu for ui::MenuBar.
    ui::MenuBar::PopupFactory PopupFactory();

    // The answer to a character typed while a drop-down menu is open: the
    // position of the item it runs in the low word with the execute code (2)
    // in the high word, or 0 to ignore it. 0 without a menu or when flags do
    // not mark a drop-down menu (0x10).
    std::uint32_t FindMnemonic(QChar character, std::uint32_t flags, const QMenu* menu) const;

    // True for a drop-down menu widget that an icon menu made and that is
    // still there.
    static bool IsIconMenuPopup(const QMenu* menu);

    // The records, finished: accelerators lined up, pictures made.
    const std::vector<IconMenuItem>& Items() const;
    // The record at that position, finished, or null.
    const IconMenuItem* ItemAt(int position) const;

private:
    friend class IconMenuPopup;

    void Append(const QString& text, std::uint32_t flags, int command, CIconMenu* dropDown);
    void AppendItems(const std::vector<ui::MenuItemTemplate>& items);
    // Lines up this menu's accelerators once its items are in, if not yet done.
    void AlignAccelerators() const;
    // Lines up the accelerators still to be lined up, in this menu and its
    // drop-down menus.
    void AlignPendingAccelerators() const;
    // Lines up this menu's accelerators and makes its pictures, where not yet
    // done. The main window loads its menu at start-up; the records are
    // needed only when a drop-down menu opens.
    void Finish() const;
    // The picture of the item's bitmap; an item whose bitmap cannot be read
    // is left without a picture.
    static void MakePicture(IconMenuItem& item);
    IconMenuItem* FindCommand(int command);
    CIconMenu* FindDropDown(const ui::MenuItemTemplate& source);
    QMenu* CreatePopup(const ui::MenuItemTemplate& source, QWidget* parent);

    // Finished lazily by the const readers (Finish).
    mutable std::vector<IconMenuItem> m_items;
    mutable bool m_alignPending = false;
    std::vector<std::unique_ptr<CIconMenu>> m_dropDowns;
    const ui::MenuItemTemplate* m_source = nullptr;  // a drop-down's entry in the template
    QPointer<IconMenuPopup> m_handle;                // a drop-down's widget, while it exists
};
