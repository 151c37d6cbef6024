// SPDX-License-Identifier: Apache-2.0
// Template 205: eight rows of fine adjustments, 21 dialog units apart. Each
// row: its label, for the position rows a direction box, the edit, the
// edit's up-down arrows and the unit.
#include "FormResource.h"
#include "FormTemplateParts.h"
#include "FormTemplates.h"

#include <array>
#include <string_view>
#include <vector>

namespace {

using ui::ControlKind;
using ui::Style;

// One row of the page; its ids are taken from the parallel arrays in FormResource.h.
struct Row {
    std::string_view label;
    int directionId;  // 0: no direction box (density rows)
    int editId;
    int spinId;
    std::string_view unit;
};

// Rows are in element order. Rows 0 and 1 (density) have no direction box, and rows 2 to 7 take
// IDC_ADJUST_DIRECTION[0] to [5].
constexpr std::array<Row, 8> kRows{{
    {"印刷濃度微調整値(感熱)(&A)", 0, IDC_ADJUST_EDIT[0], IDC_ADJUST_SPIN[0], "ステップ"},
    {"印刷濃度微調整値(熱転写)(&B)", 0, IDC_ADJUST_EDIT[1], IDC_ADJUST_SPIN[1], "ステップ"},
    {"フィード量微調整値(&C)", IDC_ADJUST_DIRECTION[0], IDC_ADJUST_EDIT[2], IDC_ADJUST_SPIN[2], "mm"},
    {"カット（ハクリ）位置微調整値(&D)", IDC_ADJUST_DIRECTION[1], IDC_ADJUST_EDIT[3], IDC_ADJUST_SPIN[3],
     "mm"},
    {"自動カット位置送り微調整値(&E)", IDC_ADJUST_DIRECTION[2], IDC_ADJUST_EDIT[4], IDC_ADJUST_SPIN[4], "mm"},
    {"戻し位置微調整値(&G)", IDC_ADJUST_DIRECTION[3], IDC_ADJUST_EDIT[5], IDC_ADJUST_SPIN[5], "mm"},
    {"自動正転待機位置微調整値(&I)", IDC_ADJUST_DIRECTION[4], IDC_ADJUST_EDIT[6], IDC_ADJUST_SPIN[6], "mm"},
    {"X位置微調整値(&J)", IDC_ADJUST_DIRECTION[5], IDC_ADJUST_EDIT[7], IDC_ADJUST_SPIN[7], "mm"},
}};

// In dialog units, row k sits at y = 17 + 21 k. The last row (k = 7) is at y = 164 and ends at
// 177.
constexpr int kFirstRowY = 17;
constexpr int kRowSpacing = 21;
constexpr int kRowHeight = 13;
// The height of a direction box, taller than the 13 used for a row's other controls.
constexpr int kDirectionListHeight = 70;

// Each row pushes its label, then its direction box (if any), edit, up-down and unit, in that
// order. The x ranges are 40 to 150, 165 to 205, 211 to 231, 232 to 242 and 245 to 275, so the
// up-down always directly follows its edit.
std::vector<ui::ControlTemplate> RowControls() {
    std::vector<ui::ControlTemplate> controls;
    int y = kFirstRowY;
    for (const Row& row : kRows) {
        controls.push_back(formparts::Label(row.label, {40, y, 110, kRowHeight}, Style::CenterVertically));
        if (row.directionId != 0) {
            // Only the last direction box (X position) offers 右側 and 左側; the other five offer 後方
            // and 前方.
            const bool xRow = row.directionId == IDC_ADJUST_DIRECTION[5];
            controls.push_back({.kind = ControlKind::ComboBox,
                                .id = row.directionId,
                                .rect = {165, y, 40, kDirectionListHeight},
                                .style = Style::VScroll | Style::TabStop,
                                .items = xRow ? std::vector<std::string_view>{"右側", "左側"}
                                              : std::vector<std::string_view>{"後方", "前方"}});
        }
        // Every row has the edit at x 211, so the density rows leave the 165 to 205 gap empty.
        controls.push_back({.kind = ControlKind::Edit,
                            .id = row.editId,
                            .rect = {211, y, 20, kRowHeight},
                            .style = Style::Border | Style::AutoHScroll | Style::TabStop});
        controls.push_back({.kind = ControlKind::UpDown,
                            .id = row.spinId,
                            .rect = {232, y, 10, kRowHeight},
                            .style = Style::AutoBuddy | Style::ArrowKeys | Style::SetBuddyInt});
        controls.push_back(formparts::Label(row.unit, {245, y, 30, kRowHeight}, Style::CenterVertically));
        // For example, row 2 ends up at y = 17 + 2 * 21 = 59.
        y += kRowSpacing;
    }
    return controls;
}

}  // namespace

// Built once, on the first call, and kept as a function-local static, so every caller gets the
// same object for the rest of the program.
const ui::DialogTemplate& AdjustFormTemplate() {
    static const ui::DialogTemplate page{
        .id = IDD_FORM_ADJUST,
        .rect = formparts::kPageRect,
        .font = formparts::kPageFont,
        .style = ui::DialogStyle::Child,
        .controls = RowControls(),
    };
    return page;
}
