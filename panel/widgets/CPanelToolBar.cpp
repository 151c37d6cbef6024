// SPDX-License-Identifier: Apache-2.0
#include "CPanelToolBar.h"

#include "MainWindowResource.h"
#include "ui/ImageList.h"
#include "ui/Resources.h"

#include <array>

namespace {

// The colour of the bitmap's background, shown as transparent.
const QColor kButtonFace(192, 192, 192);
constexpr int kImageWidth = 16;
constexpr int kFirstTipId = ID_TB_FILE_OPEN;
constexpr int kLastTipId = 2007;

constexpr std::array kEntries = {
    ui::toolSeparator(),
    ui::toolButton(ID_TB_FILE_OPEN, 0),
    ui::toolButton(ID_TB_FILE_SAVE, 1),
    ui::toolSeparator(),
    ui::toolButton(ID_TB_SEND, 2),
    ui::toolSeparator(),
    ui::toolButton(ID_TB_READ, 3),
    ui::toolSeparator(),
    ui::toolButton(ID_TB_FACTORY, 4),
    ui::toolSeparator(),
    ui::toolButton(ID_TB_SELECT_PRINTER, 5),
    ui::toolSeparator(),
    ui::toolButton(ID_TB_TEST_PRINT, 6),
};

}  // namespace

void CPanelToolBar::Fill() {
    // The strip is cut into 16-pixel-wide images.
    SetImageList(ui::imageListFromStrip(ui::LoadBitmap(IDB_TOOLBAR), kImageWidth, kButtonFace));
    AddButtons(kEntries);
    AutoSize();
}

std::string_view CPanelToolBar::CutTip(std::string_view text) {
    if (text.size() <= kMaxTipBytes) {
        return text;
    }
    // For 85 bytes whose byte 79 continues a character starting at byte 78, end steps back to 78
    // and that whole character is dropped.
    std::size_t end = kMaxTipBytes;
    // A UTF-8 continuation byte (10xxxxxx) would leave half a character.
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) {
        --end;
    }
    return text.substr(0, end);
}

void CPanelToolBar::OnNeedText(ui::ToolTipText& request) {
    // Any other id leaves the request untouched.
    if (request.id < kFirstTipId || request.id > kLastTipId) {
        return;
    }
    // A missing string gives an empty tip.
    const std::string_view tip = CutTip(ui::LoadString(request.id).value_or(std::string_view()));
    tip.copy(request.text, tip.size());  // an empty tip may have no data at all
    // request.text must hold kMaxTipBytes plus the terminating null.
    request.text[tip.size()] = '\0';
}
