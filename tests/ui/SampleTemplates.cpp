// SPDX-License-Identifier: Apache-2.0
#include "SampleTemplates.h"

#include "ui/DialogResult.h"

namespace sample {

using ui::ControlKind;
using ui::Style;

// The address dialog: a note, a labelled IP address field, a port edit with id kPort, a disabled
// edit, a hidden button, a default OK button that starts a group, and Cancel. The tests rely on
// this order: controlAt(0) is the note, and Return chooses OK.
const ui::DialogTemplate& addressDialog() {
    // A function-local static is built on the first call, and the reference stays valid to the end
    // of the program, so repeated registrations pass the same object.
    static const ui::DialogTemplate dialog{
        .id = kAddressDialog,
        .caption = "IPアドレス設定",
        .rect = {0, 0, 211, 158},
        .font = {"ＭＳ Ｐゴシック", 9},
        .controls = {
            {.kind = ControlKind::StaticText,
             .text = "選択されたプリンタは、ネットワーク接続です。",
             .rect = {18, 18, 162, 11}},
            {.kind = ControlKind::StaticText, .text = "IPアドレス(&A)", .rect = {18, 55, 40, 10}},
            {.kind = ControlKind::IpAddress,
             .id = kAddress,
             .rect = {68, 53, 100, 15},
             .style = Style::TabStop},
            {.kind = ControlKind::StaticText, .text = "ソケット通信ポート番号", .rect = {18, 77, 70, 8}},
            {.kind = ControlKind::Edit,
             .id = kPort,
             .rect = {98, 76, 45, 13},
             .style = Style::Border | Style::AutoHScroll | Style::TabStop},
            {.kind = ControlKind::Edit,
             .id = kDisabledEdit,
             .rect = {98, 92, 45, 13},
             .style = Style::Border | Style::TabStop | Style::Disabled},
            {.kind = ControlKind::PushButton,
             .id = kHiddenButton,
             .text = "隠し",
             .rect = {150, 92, 40, 14},
             .style = Style::TabStop | Style::Hidden},
            {.kind = ControlKind::PushButton,
             .id = ui::IDOK,
             .text = "OK",
             .rect = {16, 126, 50, 14},
             .style = Style::DefaultButton | Style::TabStop | Style::Group},
            {.kind = ControlKind::PushButton,
             .id = ui::IDCANCEL,
             .text = "キャンセル",
             .rect = {142, 126, 50, 14},
             .style = Style::TabStop},
        }};
    return dialog;
}

// The choice dialog: four visible radio buttons with ids 11 to 14, the first starting a group; a
// default OK labelled 送信; Cancel in half-width kana; two hidden radio buttons with ids 15 and 16;
// and a group box listed last although it encloses the first four.
const ui::DialogTemplate& choiceDialog() {
    // Built once on the first call, like the address template.
    static const ui::DialogTemplate dialog{
        .id = kChoiceDialog,
        .caption = "プリンタへ送信",
        .rect = {0, 0, 187, 92},
        .font = {"ＭＳ Ｐゴシック", 9},
        .controls = {
            {.kind = ControlKind::RadioButton,
             .id = 11,
             .text = "パラメータ設定値",
             .rect = {18, 22, 81, 10},
             .style = Style::Group | Style::TabStop},
            {.kind = ControlKind::RadioButton, .id = 12, .text = "微調整設定値", .rect = {18, 36, 81, 10}},
            {.kind = ControlKind::RadioButton,
             .id = 13,
             .text = "IPアドレス設定値",
             .rect = {18, 52, 81, 10}},
            {.kind = ControlKind::RadioButton, .id = 14, .text = "一括送信", .rect = {18, 68, 81, 10}},
            {.kind = ControlKind::PushButton,
             .id = ui::IDOK,
             .text = "送信",
             .rect = {130, 51, 50, 14},
             .style = Style::DefaultButton | Style::TabStop},
            {.kind = ControlKind::PushButton,
             .id = ui::IDCANCEL,
             .text = "ｷｬﾝｾﾙ",
             .rect = {130, 71, 50, 14},
             .style = Style::TabStop},
            {.kind = ControlKind::RadioButton,
             .id = 15,
             .text = "RFID設定値",
             .rect = {127, 21, 53, 20},
             .style = Style::Hidden},
            {.kind = ControlKind::RadioButton,
             .id = 16,
             .text = "全設定値",
             .rect = {129, 7, 51, 20},
             .style = Style::Hidden},
            {.kind = ControlKind::GroupBox,
             .text = "送信する設定値の選択",
             .rect = {7, 7, 119, 78},
             .style = Style::Group},
        }};
    return dialog;
}

// Two group boxes, each followed by radio buttons whose first button starts a group, and each
// button with its own & letter. Below them are a count edit, up-down arrows placed directly to its
// right (x 44 = 14 + 30, same y and height), a direction combo with two items, and a sorted
// single-selection report list.
const ui::DialogTemplate& twoGroupsDialog() {
    // Built once on the first call, like the other templates.
    static const ui::DialogTemplate dialog{
        .id = kTwoGroupsDialog,
        .caption = "二つのグループ",
        .rect = {0, 0, 220, 120},
        .font = {"ＭＳ Ｐゴシック", 9},
        .controls = {
            {.kind = ControlKind::GroupBox, .text = "左", .rect = {7, 7, 90, 60}, .style = Style::Group},
            {.kind = ControlKind::RadioButton,
             .id = 21,
             .text = "A0(&A)",
             .rect = {14, 20, 70, 10},
             .style = Style::Group | Style::TabStop},
            {.kind = ControlKind::RadioButton,
             .id = 22,
             .text = "A1(&B)",
             .rect = {14, 34, 70, 10},
             .style = Style::TabStop},
            {.kind = ControlKind::RadioButton,
             .id = 23,
             .text = "A2(&C)",
             .rect = {14, 48, 70, 10},
             .style = Style::TabStop},
            {.kind = ControlKind::GroupBox, .text = "右", .rect = {110, 7, 90, 60}, .style = Style::Group},
            {.kind = ControlKind::RadioButton,
             .id = 31,
             .text = "B0(&D)",
             .rect = {117, 20, 70, 10},
             .style = Style::Group | Style::TabStop},
            {.kind = ControlKind::RadioButton,
             .id = 32,
             .text = "B1(&E)",
             .rect = {117, 34, 70, 10},
             .style = Style::TabStop},
            {.kind = ControlKind::Edit,
             .id = kCount,
             .rect = {14, 80, 30, 13},
             .style = Style::Group | Style::Border | Style::TabStop},
            {.kind = ControlKind::UpDown,
             .id = kCountArrows,
             .rect = {44, 80, 10, 13},
             .style = Style::AutoBuddy | Style::AlignToBuddy | Style::ArrowKeys | Style::SetBuddyInt},
            {.kind = ControlKind::ComboBox,
             .id = kDirection,
             .rect = {70, 80, 40, 70},
             .style = Style::VScroll | Style::TabStop,
             .items = {"後方", "前方"}},
            {.kind = ControlKind::ListView,
             .id = kRows,
             .rect = {120, 75, 90, 40},
             .style =
                 Style::ReportView | Style::SingleSelection | Style::Sorted | Style::Border | Style::TabStop},
        }};
    return dialog;
}

}  // namespace sample
