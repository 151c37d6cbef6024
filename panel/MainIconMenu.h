// SPDX-License-Identifier: Apache-2.0
// MainIconMenu.h - the main window's menu 142 as an icon menu, with the
// pictures of its twelve commands.
#pragma once

class CIconMenu;

// Loads menu 142 into menu and gives the items their pictures.
void LoadMainIconMenu(CIconMenu& menu);
