// SPDX-License-Identifier: Apache-2.0
// DipSwitchPicture.h - draws the switch block: the background with a lever
// in each slot whose switch is ON or OFF; an unrecognised state leaves the
// slot empty.
#pragma once

#include "DipSwitchText.h"

class QPainter;

// Draws with the painter's origin as the picture's top-left corner: the top
// 351 x 81 pixels of the background, then the levers at their slots.
void PaintDipSwitches(QPainter& painter, const DipSwitchStates& states);
