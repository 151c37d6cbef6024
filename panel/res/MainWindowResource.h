// SPDX-License-Identifier: Apache-2.0
// MainWindowResource.h - numeric identifiers of the main window's resources:
// its dialog template and tab control, menu and accelerator table, toolbar
// and status bar, bitmaps, icon, the version box and the command ids.
#pragma once

// Main window, template 102, and its tab control.
inline constexpr int IDD_PANEL = 102;
inline constexpr int IDC_TAB = 1000;
// Menu 142 and accelerator table 142.
inline constexpr int IDR_MAINMENU = 142;
// Toolbar and status bar, made at run time.
inline constexpr int IDC_TOOLBAR = 2016;
inline constexpr int IDC_STATUSBAR = 2015;
// Bitmap 150: the toolbar buttons; bitmap 196: the tab pictures.
inline constexpr int IDB_TOOLBAR = 150;
inline constexpr int IDB_TABS = 196;
// Icon 198: the program.
inline constexpr int IDI_PANEL = 198;
// Version box, template 100.
inline constexpr int IDD_ABOUTBOX = 100;

// Commands of the menu and the keys.
inline constexpr int ID_APP_ABOUT = 16;
inline constexpr int ID_FILE_OPEN = 32781;
inline constexpr int ID_FILE_SAVE = 32782;
inline constexpr int ID_APP_EXIT = 32783;
inline constexpr int ID_SEND = 32784;
inline constexpr int ID_FACTORY = 32785;
inline constexpr int ID_SELECT_PRINTER = 32798;
inline constexpr int ID_SHOW_PARAM = 32801;
inline constexpr int ID_DATA_CHECK = 32805;
inline constexpr int ID_HELP_CONTENTS = 32806;
inline constexpr int ID_SHOW_ADJUST = 32816;
inline constexpr int ID_SHOW_IP = 32817;
inline constexpr int ID_TEST_PRINT = 32818;
inline constexpr int ID_SHOW_DIPSW = 32822;
inline constexpr int ID_READ = 32823;
inline constexpr int ID_SHOW_PARAM2 = 32826;

// Toolbar buttons: each sends its own id, mapped to the menu command of its
// row.
inline constexpr int ID_TB_FILE_OPEN = 2000;
inline constexpr int ID_TB_FILE_SAVE = 2001;
inline constexpr int ID_TB_SEND = 2002;
inline constexpr int ID_TB_READ = 2003;
inline constexpr int ID_TB_FACTORY = 2004;
inline constexpr int ID_TB_SELECT_PRINTER = 2005;
inline constexpr int ID_TB_TEST_PRINT = 2006;
