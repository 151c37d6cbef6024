// SPDX-License-Identifier: Apache-2.0
#include "CIconMenu.h"

#include "IconMenuColors.h"
#include "IconMenuPopup.h"
#include "MenuPicture.h"
#include "MenuTextRules.h"
#include "ui/ResourceTable.h"
#include "ui/Resources.h"

#include <QApplication>
#include <QFontMetrics>
#include <QMenu>

#include <set>

namespace {

// The drop-down menu widgets of all icon menus.
std::set<const QMenu*>& Registry() {
    // A function-local static, built on first use and shared by every CIconMenu.
    static std::set<const QMenu*> popups;
    return popups;
}

// The same popup of a template, also in a copy of the template.
bool SameEntry(const ui::MenuItemTemplate& a, const ui::MenuItemTemplate& b) {
    // The same object matches at once, without walking its items.
    if (&a == &b) {
        return true;
    }
    // Kind, id, text and item count must agree, then each child is compared recursively, so two
    // entries with equal content also match; the first one found wins.
    if (a.kind != b.kind || a.id != b.id || a.text != b.text || a.items.size() != b.items.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.items.size(); ++i) {
        if (!SameEntry(a.items[i], b.items[i])) {
            return false;
        }
    }
    return true;
}

QString ToQString(std::string_view text) {
    // The size is passed explicitly because a string_view need not end in a null byte.
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

CIconMenu::CIconMenu() = default;

CIconMenu::~CIconMenu() {
    // m_handle becomes null once its widget is destroyed; while the widget still exists, it leaves
    // the registry and no longer reaches this menu.
    if (m_handle) {
        Registry().erase(m_handle.data());
        m_handle->m_menu = nullptr;
    }
}

void CIconMenu::LoadMenu(int menuId) {
    const ui::MenuTemplate& menu = ui::ResourceTable<ui::MenuTemplate>::require(menuId);
    // Clearing m_dropDowns destroys the old drop-down menus, and their destructors detach any
    // widgets still showing them.
    m_items.clear();
    m_dropDowns.clear();
    // The menu bar's entries stay plain text items, each dropping down its menu.
    for (const ui::MenuItemTemplate& entry : menu.popups) {
        auto dropDown = std::make_unique<CIconMenu>();
        // Points into the template held by the resource table; FindDropDown matches widgets'
        // entries against it.
        dropDown->m_source = &entry;
        dropDown->AppendItems(entry.items);
        // This level's pending flag stays false, so the bar's own texts are never padded.
        Append(ToQString(entry.text), kMenuByPosition | kMenuPopup, 0, dropDown.get());
        // The pointer is taken before the move; moving a unique_ptr keeps the object's address, so
        // the item's dropDown stays valid.
        m_dropDowns.push_back(std::move(dropDown));
    }
}

void CIconMenu::AppendItems(const std::vector<ui::MenuItemTemplate>& items) {
    for (const ui::MenuItemTemplate& entry : items) {
        switch (entry.kind) {
            case ui::MenuItemKind::Separator:
                // Separators keep a null text and command 0.
                Append(QString(), kMenuSeparator | kMenuOwnerDraw, 0, nullptr);
                break;
            case ui::MenuItemKind::Command:
                Append(ToQString(entry.text), kMenuOwnerDraw, entry.id, nullptr);
                break;
            case ui::MenuItemKind::Popup: {
                auto dropDown = std::make_unique<CIconMenu>();
                dropDown->m_source = &entry;
                dropDown->AppendItems(entry.items);
                Append(ToQString(entry.text), kMenuPopup | kMenuOwnerDraw, 0, dropDown.get());
                m_dropDowns.push_back(std::move(dropDown));
                break;
            }
        }
    }
    // Lined up when the records are first read (Finish): measuring the texts
    // at start-up would cost the main window time before it is shown.
    m_alignPending = true;
}

void CIconMenu::Append(const QString& text, std::uint32_t flags, int command, CIconMenu* dropDown) {
    IconMenuItem item;
    item.text = text;
    item.flags = flags;
    item.command = command;
    item.dropDown = dropDown;
    m_items.push_back(std::move(item));
}

void CIconMenu::AlignAccelerators() const {
    if (!m_alignPending) {
        return;
    }
    // Cleared first, so each level is measured at most once.
    m_alignPending = false;
    // Measured with the font the application gives QMenu widgets.
    const QFontMetrics metrics(QApplication::font("QMenu"));
    std::vector<QString> texts;
    texts.reserve(m_items.size());
    for (const IconMenuItem& item : m_items) {
        texts.push_back(item.text);
    }
    // Works on a copy of the texts, which is written back position by position.
    iconmenu::AlignAccelerators(texts,
                                [&metrics](const QString& text) { return metrics.horizontalAdvance(text); });
    for (std::size_t i = 0; i < m_items.size(); ++i) {
        m_items[i].text = texts[i];
    }
}

void CIconMenu::AlignPendingAccelerators() const {
    AlignAccelerators();
    for (const auto& dropDown : m_dropDowns) {
        dropDown->AlignPendingAccelerators();
    }
}

void CIconMenu::Finish() const {
    AlignAccelerators();
    for (IconMenuItem& item : m_items) {
        // Only items with a bitmap and no picture yet; SetItemIcon nulls pictureList, so a changed
        // bitmap is made again.
        if (item.bitmap >= 0 && item.pictureList.isNull()) {
            MakePicture(item);
        }
    }
}

void CIconMenu::MakePicture(IconMenuItem& item) {
    const QImage loaded = ui::LoadBitmap(item.bitmap).toImage();
    if (loaded.isNull()) {
        // Both are set to -1 so Finish does not try this bitmap again.
        item.bitmap = -1;
        item.picture = -1;
        return;
    }
    const auto colors = iconmenu::IconMenuColors::FromPalette(QApplication::palette("QMenu"));
    item.pictureList = iconmenu::MenuPictureFromBitmap(loaded, colors);
}

IconMenuItem* CIconMenu::FindCommand(int command) {
    for (IconMenuItem& item : m_items) {
        // A separator or popup also has command 0, so without these tests FindCommand(0) could
        // return one of them.
        if (item.dropDown == nullptr && (item.flags & kMenuSeparator) == 0 && item.command == command) {
            return &item;
        }
        if (item.dropDown != nullptr) {
            // Depth-first: a drop-down's items are searched before the items after its popup
            // entry.
            if (IconMenuItem* found = item.dropDown->FindCommand(command)) {
                return found;
            }
        }
    }
    return nullptr;
}

void CIconMenu::SetItemIcon(const std::optional<QString>& text, int command, int bitmap) {
    IconMenuItem* item = FindCommand(command);
    // Clearing every pending flag now keeps the new or changed text from being padded later.
    if (item == nullptr || text) {
        // The other items keep the blanks the template's texts gave them.
        AlignPendingAccelerators();
    }
    if (item == nullptr) {
        // A command found nowhere gets a new item at the end of this level.
        m_items.emplace_back();
        item = &m_items.back();
    }
    if (text) {
        item->text = *text;
    }
    // The picture is made from the bitmap when the records are first read; a
    // bitmap the program never registered stops it.
    const bool hasBitmap = bitmap >= 0 && ui::BitmapTable::require(bitmap).xpm != nullptr;
    item->bitmap = hasBitmap ? bitmap : -1;
    // The picture field only marks whether one is set; Finish makes the image.
    item->picture = hasBitmap ? 0 : -1;
    item->pictureList = QImage();
    // Any earlier flags are replaced.
    item->flags = kMenuOwnerDraw;
    item->command = command;
    if (m_handle) {
        // An open widget repaints to show the change.
        m_handle->update();
    }
}

const std::vector<IconMenuItem>& CIconMenu::Items() const {
    Finish();
    return m_items;
}

const IconMenuItem* CIconMenu::ItemAt(int position) const {
    Finish();
    // Any position outside 0 to size minus 1 gives null.
    return position >= 0 && position < static_cast<int>(m_items.size()) ? &m_items[position] : nullptr;
}

CIconMenu* CIconMenu::FindDropDown(const ui::MenuItemTemplate& source) {
    for (const auto& dropDown : m_dropDowns) {
        // m_source is set on every drop-down made by LoadMenu and AppendItems.
        if (SameEntry(*dropDown->m_source, source)) {
            return dropDown.get();
        }
        if (CIconMenu* found = dropDown->FindDropDown(source)) {
            return found;
        }
    }
    return nullptr;
}

QMenu* CIconMenu::CreatePopup(const ui::MenuItemTemplate& source, QWidget* parent) {
    CIconMenu* dropDown = FindDropDown(source);
    if (dropDown == nullptr) {
        // This plain menu is not registered, so IsIconMenuPopup is false for it.
        return new QMenu(parent);  // not from the template this menu was loaded from
    }
    auto* popup = new IconMenuPopup(*dropDown, parent);
    // Only the latest widget made for a drop-down is kept.
    dropDown->m_handle = popup;
    Registry().insert(popup);
    // Erasing again in the menu's destructor is harmless: erasing a missing key does nothing.
    QObject::connect(popup, &QObject::destroyed, [popup] { Registry().erase(popup); });
    return popup;
}

ui::MenuBar::PopupFactory CIconMenu::PopupFactory() {
    // Captures this, so the factory must not be used after this menu is gone.
    return [this](const ui::MenuItemTemplate& source, QWidget* parent) {
        return CreatePopup(source, parent);
    };
}

std::uint32_t CIconMenu::FindMnemonic(QChar character, std::uint32_t flags, const QMenu* menu) const {
    if (menu == nullptr) {
        return 0;
    }
    std::vector<QString> texts;
    texts.reserve(m_items.size());
    // Items() finishes the records first, so the texts searched carry their alignment blanks.
    for (const IconMenuItem& item : Items()) {
        texts.push_back(item.text);
    }
    return iconmenu::FindMnemonicAnswer(character, flags, texts);
}

bool CIconMenu::IsIconMenuPopup(const QMenu* menu) {
    return menu != nullptr && Registry().count(menu) != 0;
}
