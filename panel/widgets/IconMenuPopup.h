// SPDX-License-Identifier: Apache-2.0
// IconMenuPopup.h - the widget of one drop-down menu of a CIconMenu. It shows
// its items as the CIconMenu's records say (text with lined-up accelerator,
// picture), measured and painted by the icon menu style, and answers typed
// letters through CIconMenu::FindMnemonic.
#pragma once

#include <QMenu>

class CIconMenu;

class IconMenuPopup : public QMenu {
public:
    IconMenuPopup(CIconMenu& menu, QWidget* parent);
    ~IconMenuPopup() override;

    // The icon menu whose records this widget shows; null once it is gone.
    CIconMenu* iconMenu() const { return m_menu; }

protected:
    void initStyleOption(QStyleOptionMenuItem* option, const QAction* action) const override;
    void actionEvent(QActionEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    friend class CIconMenu;
    CIconMenu* m_menu;
};
