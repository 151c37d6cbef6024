// SPDX-License-Identifier: Apache-2.0
#include "TransferTemplates.h"

#include "PanelFont.h"
#include "resource.h"
#include "ui/DialogResult.h"

namespace {

using ui::ControlKind;
using ui::Style;

}  // namespace

// The six radio buttons give choices 0 to 5 in template order, which is not id order:
// IDC_SEND_PARAM 1248 is 0, IDC_SEND_ADJUST 1043 is 1, IDC_SEND_ADDRESS 1252 is 2, IDC_SEND_ALL
// 1253 is 3, IDC_SEND_RFID 1250 is 4 and IDC_SEND_EVERY_SETTING 1251 is 5. Only choices 0 to 3 are
// visible, and only the first radio button has TabStop. The push buttons carry ui::IDOK and
// ui::IDCANCEL, although the OK button is labelled for sending.
const ui::DialogTemplate& SendSelectTemplate() {
    // The group box comes last, so the radio group runs from the first radio
    // button through the two hidden ones; the push buttons between them are
    // skipped.
    static const ui::DialogTemplate dialog{.id = IDD_SEND_SELECT,
                                           .caption = "プリンタへ送信",
                                           .rect = {0, 0, 187, 92},
                                           .font = kPanelFont,
                                           .controls = {
                                               {.kind = ControlKind::RadioButton,
                                                .id = IDC_SEND_PARAM,
                                                .text = "パラメータ設定値",
                                                .rect = {18, 22, 81, 10},
                                                .style = Style::Group | Style::TabStop},
                                               {.kind = ControlKind::RadioButton,
                                                .id = IDC_SEND_ADJUST,
                                                .text = "微調整設定値",
                                                .rect = {18, 36, 81, 10}},
                                               {.kind = ControlKind::RadioButton,
                                                .id = IDC_SEND_ADDRESS,
                                                .text = "IPアドレス設定値",
                                                .rect = {18, 52, 81, 10}},
                                               {.kind = ControlKind::RadioButton,
                                                .id = IDC_SEND_ALL,
                                                .text = "一括送信",
                                                .rect = {18, 68, 81, 10}},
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
                                                .id = IDC_SEND_RFID,
                                                .text = "RFID設定値",
                                                .rect = {127, 21, 53, 20},
                                                .style = Style::Hidden},
                                               {.kind = ControlKind::RadioButton,
                                                .id = IDC_SEND_EVERY_SETTING,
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

// A dialog with three answers: OK carries ui::IDOK, the retry button ui::IDCANCEL and the quit
// button IDC_READ_FAIL_QUIT (1296), so a caller telling them apart sees those three ids. The icon
// control has neither an id nor a picture in the template. kReadFailIconIndex in
// TransferTemplates.h names it by position 2, after the two static texts, so adding or moving a
// control ahead of it means changing that constant. IDI_READ_FAIL (220) is the number
// ReadFailIcon.h gives to the icon drawn by ReadFailIcon.
const ui::DialogTemplate& ReadFailTemplate() {
    // A function-local static like the rest; its caption is the same text as kMsgTitle in
    // PanelMessages.h.
    static const ui::DialogTemplate dialog{
        .id = IDD_READ_FAIL,
        .caption = "リモートパネル",
        .rect = {0, 0, 235, 68},
        .font = kPanelFont,
        .controls = {
            {.kind = ControlKind::StaticText,
             .text = "設定値をプリンタから読み込むことができませんでした。",
             .rect = {38, 15, 191, 12}},
            {.kind = ControlKind::StaticText, .text = "工場出荷設定を表示します。", .rect = {38, 29, 139, 9}},
            {.kind = ControlKind::Icon, .rect = {7, 10, 20, 21}},
            {.kind = ControlKind::PushButton,
             .id = ui::IDOK,
             .text = "OK(&O)",
             .rect = {34, 47, 50, 14},
             .style = Style::DefaultButton | Style::TabStop},
            {.kind = ControlKind::PushButton,
             .id = ui::IDCANCEL,
             .text = "再試行(&R)",
             .rect = {93, 47, 50, 14},
             .style = Style::TabStop},
            {.kind = ControlKind::PushButton,
             .id = IDC_READ_FAIL_QUIT,
             .text = "終　了(&E)",
             .rect = {151, 47, 53, 14},
             .style = Style::TabStop},
        }};
    return dialog;
}
