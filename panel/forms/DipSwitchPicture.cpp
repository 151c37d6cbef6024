// SPDX-License-Identifier: Apache-2.0
#include "DipSwitchPicture.h"

#include "DipSwitchBitmaps.h"
#include "FormResource.h"

#include <QPainter>

namespace {

// The background's last row stays out of the picture.
constexpr int kBackgroundRowsDrawn = 81;

}  // namespace

// Calls LoadDipSwitchBitmap for all three pictures on every paint, then draws the background
// before any lever, so the levers drawn afterwards cover their slots.
void PaintDipSwitches(QPainter& painter, const DipSwitchStates& states) {
    const QImage background = LoadDipSwitchBitmap(IDB_DIPSW_BACKGROUND);
    const QImage on = LoadDipSwitchBitmap(IDB_DIPSW_ON);
    const QImage off = LoadDipSwitchBitmap(IDB_DIPSW_OFF);
    // The source rectangle spans the full width but only rows 0 to 80, so 351 x 81 of the 82-row
    // background lands at the origin.
    painter.drawImage(QPoint(0, 0), background, QRect(0, 0, background.width(), kBackgroundRowsDrawn));
    // Switch n reads states[n - 1] and is placed by DipSwitchSlot(n); for example, switch 3 goes
    // to x = 39 + 31 * 2 = 101, y = 7.
    for (int n = 1; n <= static_cast<int>(states.size()); ++n) {
        const std::int32_t state = states[static_cast<std::size_t>(n - 1)];
        // A state other than kDipSwitchOff or kDipSwitchOn draws nothing, so the empty slot of the
        // background stays visible.
        if (state == kDipSwitchOff) {
            painter.drawImage(DipSwitchSlot(n), off);
        } else if (state == kDipSwitchOn) {
            painter.drawImage(DipSwitchSlot(n), on);
        }
    }
}
