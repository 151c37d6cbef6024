// SPDX-License-Identifier: Apache-2.0
// MenuBitmaps.h - the pictures of the menu items: bitmaps 160, 161, 163, 166,
// 167, 192, 193, 194, 195, 211, 213 and 217, 16 x 16 in the 16 colours of the
// standard palette on a light grey ground.
#pragma once

// Adds them to the program's bitmap table.
void RegisterMenuBitmaps();
