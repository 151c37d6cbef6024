// SPDX-License-Identifier: Apache-2.0
// The file and help menus of the main window's menu as an icon menu in a
// window of its own, with the pictures the main window gives them.
#pragma once

#include "CIconMenu.h"
#include "ui/Dialog.h"
#include "ui/MenuBar.h"

#include <QImage>

#include <memory>
#include <vector>

class QAction;
class QMenu;

namespace iconmenutest {

inline constexpr int kReadFile = 32781;
inline constexpr int kWriteFile = 32782;
inline constexpr int kSend = 32784;
inline constexpr int kRead = 32823;
inline constexpr int kFactory = 32785;
inline constexpr int kChoosePrinter = 32798;
inline constexpr int kExit = 32783;
inline constexpr int kHelpContents = 32806;
inline constexpr int kVersion = 16;

const ui::MenuTemplate& MenuTemplate();

// Records the commands its menu sends.
class MenuWindow : public ui::Dialog {
public:
    MenuWindow();
    bool OnCommand(int commandId) override;
    std::vector<int> m_commands;
};

class IconMenuFixture {
public:
    // Loads the icon menu and gives the file menu's items their pictures,
    // then builds the window's menu bar.
    IconMenuFixture();
    ~IconMenuFixture();

    QMenu& FileMenu() const;
    QMenu& HelpMenu() const;
    QAction& Item(int command) const;
    // The file menu at its own size, as it paints itself.
    QImage PaintFileMenu() const;

    CIconMenu m_iconMenu;
    std::unique_ptr<ui::MenuBar> m_menuBar;
    MenuWindow m_window;
};

}  // namespace iconmenutest
