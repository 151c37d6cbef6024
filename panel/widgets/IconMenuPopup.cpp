// SPDX-License-Identifier: Apache-2.0
#include "IconMenuPopup.h"

#include "CIconMenu.h"
#include "IconMenuStyle.h"
#include "MenuTextRules.h"

#include <QAction>
#include <QActionEvent>
#include <QIcon>
#include <QKeyEvent>
#include <QPixmap>
#include <QStyleOptionMenuItem>

IconMenuPopup::IconMenuPopup(CIconMenu& menu, QWidget* parent) : QMenu(parent), m_menu(&menu) {
    auto* style = new IconMenuStyle();
    style->setParent(this);
    setStyle(style);
}

IconMenuPopup::~IconMenuPopup() = default;

void IconMenuPopup::initStyleOption(QStyleOptionMenuItem* option, const QAction* action) const {
    QMenu::initStyleOption(option, action);
    const IconMenuItem* item =
        m_menu != nullptr ? m_menu->ItemAt(static_cast<int>(actions().indexOf(action))) : nullptr;
    if (item == nullptr) {
        return;
    }
    option->text = item->text;
    option->icon = item->picture >= 0 ? QIcon(QPixmap::fromImage(item->pictureList)) : QIcon();
}

void IconMenuPopup::actionEvent(QActionEvent* event) {
    // The records hold each item's accelerator; the menu itself keeps only the
    // label, so it sets aside no column of its own for the accelerators.
    if (event->type() == QEvent::ActionAdded || event->type() == QEvent::ActionChanged) {
        QAction* action = event->action();
        const qsizetype tab = action->text().indexOf(QLatin1Char('\t'));
        if (tab >= 0) {
            action->setText(action->text().left(tab));
        }
    }
    QMenu::actionEvent(event);
}

void IconMenuPopup::keyPressEvent(QKeyEvent* event) {
    const QString typed = event->text();
    const bool character =
        typed.size() == 1 && typed[0].isPrint() && !typed[0].isSpace() &&
        (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) == 0;
    if (!character || m_menu == nullptr) {
        QMenu::keyPressEvent(event);
        return;
    }
    const std::uint32_t answer = m_menu->FindMnemonic(typed[0], iconmenu::kMenuFlagPopup, this);
    QAction* action = (answer >> 16) == iconmenu::kMenuCharExecute
                          ? actions().value(static_cast<qsizetype>(answer & 0xffff))
                          : nullptr;
    if (action == nullptr) {
        return;  // no item marks the letter: the menu stays open
    }
    // Runs the item as Enter on it does: the menus close, then it triggers.
    setActiveAction(action);
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QMenu::keyPressEvent(&enter);
}
