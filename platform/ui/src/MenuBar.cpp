// SPDX-License-Identifier: Apache-2.0
#include "ui/MenuBar.h"

#include "ui/Dialog.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace ui {
namespace {

QString toQString(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

MenuBar::MenuBar(const MenuTemplate& menu, PopupFactory popupFactory)
    : m_template(menu), m_popupFactory(std::move(popupFactory)) {}

MenuBar::~MenuBar() = default;

// Each build forgets the actions of the previous one. The bar is created without a parent;
// m_menuBar only observes it, and widget() returns null once the bar is deleted.
QMenuBar* MenuBar::build(Dialog& dialog) {
    m_actions.clear();
    auto* menuBar = new QMenuBar();
    menuBar->setNativeMenuBar(false);
    for (const MenuItemTemplate& entry : m_template.popups) {
        QMenu* menu = makePopup(entry, menuBar);
        addItems(*menu, entry.items, dialog);
        menuBar->addMenu(menu);
    }
    m_menuBar = menuBar;
    return menuBar;
}

QMenu* MenuBar::makePopup(const MenuItemTemplate& popup, QWidget* parent) {
    // When a factory is set, it supplies every popup, nested ones included.
    QMenu* menu = m_popupFactory ? m_popupFactory(popup, parent) : new QMenu(parent);
    // The text after a tab is the key's name, which the menu shows
    // right-aligned in its own column.
    menu->setTitle(toQString(popup.text));
    return menu;
}

void MenuBar::addItems(QMenu& menu, const std::vector<MenuItemTemplate>& items, Dialog& dialog) {
    for (const MenuItemTemplate& entry : items) {
        switch (entry.kind) {
            case MenuItemKind::Separator:
                menu.addSeparator();
                break;
            case MenuItemKind::Popup: {
                QMenu* sub = makePopup(entry, &menu);
                addItems(*sub, entry.items, dialog);
                menu.addMenu(sub);
                break;
            }
            case MenuItemKind::Command: {
                QAction* action = menu.addAction(toQString(entry.text));
                action->setData(entry.id);
                const int id = entry.id;
                // Tying the connection to the action ends it when the action goes. The lambda
                // holds the dialog by reference, so the dialog must outlive the actions.
                QObject::connect(action, &QAction::triggered, action,
                                 [&dialog, id] { sendCommandFromToolkit(dialog, id); });
                // If two commands share an id, the map keeps the later action. The earlier one
                // stays in its menu but can no longer be found through action(), EnableMenuItem or
                // IsMenuItemEnabled.
                m_actions[id] = action;
                break;
            }
        }
    }
}

QMenuBar* MenuBar::widget() const {
    return m_menuBar.data();
}

QAction* MenuBar::action(int commandId) const {
    const auto found = m_actions.find(commandId);
    // An unknown id, or an action that has since been deleted, gives nullptr.
    return found != m_actions.end() ? found->second.data() : nullptr;
}

void MenuBar::EnableMenuItem(int commandId, bool enabled) {
    if (QAction* item = action(commandId)) {
        item->setEnabled(enabled);
    }
}

// An unknown id reads as disabled.
bool MenuBar::IsMenuItemEnabled(int commandId) const {
    const QAction* item = action(commandId);
    return item != nullptr && item->isEnabled();
}

}  // namespace ui
