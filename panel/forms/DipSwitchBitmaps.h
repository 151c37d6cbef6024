// SPDX-License-Identifier: Apache-2.0
// DipSwitchBitmaps.h - the three pictures of the DIP switch page, drawn by
// this code (it is their source; change them here):
//
//   214 background, 351 x 82: white ground, a black switch panel from x 32
//       to 348 and y 0 to 65 with ten empty slots of 24 x 55 at
//       x = 39 + 31 k, y = 7 (white, a light grey band across y 31 to 34),
//       "ON" and "OFF" left of the panel, the numbers 1 to 10 under the slots
//   215 a switch in the ON position, 24 x 55: a red lever block on top
//       (dark red inside a 3-pixel bright red border), light grey below it
//       with a white outline
//   216 a switch in the OFF position: 215 upside down
//
// Sixteen colours; the pictures use black, white, light grey, bright red and
// dark red.
#pragma once

#include <QImage>
#include <QPoint>
#include <QSize>

inline constexpr QSize kDipSwitchBackgroundSize{351, 82};
inline constexpr QSize kDipSwitchLeverSize{24, 55};

// Where switch n (1 to 10) stands in the background.
inline QPoint DipSwitchSlot(int switchNumber) {
    return {39 + 31 * (switchNumber - 1), 7};
}

// The picture with that resource id (214, 215 or 216), 16-colour indexed;
// a null image for any other id.
QImage LoadDipSwitchBitmap(int resourceId);
