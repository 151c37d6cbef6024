// SPDX-License-Identifier: Apache-2.0
// Templates 101 and 219: the operating parameters, one radio group per
// parameter. The buttons of a group stand in template order, which gives
// their values; in some groups that is not the order on screen.
#include "FormResource.h"
#include "FormTemplateParts.h"
#include "FormTemplates.h"

using formparts::FirstRadio;
using formparts::GroupBox;
using formparts::Radio;

// A child page with no caption, sized by formparts::kPageRect. Each GroupBox is followed by a
// FirstRadio and then the Radio entries of the same setting, and a button's value is its position
// counted from that FirstRadio. For example, print direction gives command priority 0, normal 1
// and rotated 2. Thin-paper mode gives disabled 0 and enabled 1, even though enabled is drawn
// higher, at y 117 against 132.
const ui::DialogTemplate& ParamFormTemplate() {
    // The bare ids 1021 to 1034 are reused on Param2FormTemplate for other settings, but within
    // this page each appears once. Inserting, removing or reordering a Radio shifts the value of
    // every later button in its group.
    static const ui::DialogTemplate page{
        .id = IDD_FORM_PARAM,
        .rect = formparts::kPageRect,
        .font = formparts::kPageFont,
        .style = ui::DialogStyle::Child,
        .controls = {
            GroupBox("電源ON時の断線エラー表示", {14, 8, 93, 42}),
            FirstRadio(IDC_WIRE_BREAK_YES, "あり(&A)", {25, 21, 70, 10}),
            Radio(1021, "なし(&B)", {25, 36, 70, 10}),
            GroupBox("電源ON・カバー閉用紙確認", {14, 56, 93, 43}),
            FirstRadio(IDC_PAPER_CHECK_YES, "あり(&C)", {25, 69, 70, 10}),
            Radio(1026, "なし(&D)", {25, 84, 70, 10}),
            GroupBox("エラー発生時ブザー音", {14, 104, 93, 43}),
            FirstRadio(IDC_BUZZER_ON, "ON(&E)", {24, 117, 70, 10}),
            Radio(1022, "OFF(&G)", {24, 130, 70, 10}),
            GroupBox("カバークローズ後停止位置", {14, 152, 93, 44}),
            FirstRadio(IDC_COVER_STOP_KEEP, "停止位置を保持(&1)", {25, 165, 75, 10}),
            Radio(1028, "停止位置をクリア(&2)", {25, 180, 78, 10}),
            GroupBox("カッターオプション制御方法", {114, 8, 93, 42}),
            FirstRadio(IDC_CUTTER_FULL, "フルカット(&T)", {125, 21, 70, 10}),
            Radio(1024, "パーシャルカット(&U)", {125, 36, 78, 10}),
            GroupBox("自動用紙先頭位置合わせ", {114, 56, 93, 43}),
            FirstRadio(IDC_TOP_ALIGN_ENABLED, "有効(&V)", {125, 69, 70, 10}),
            Radio(1023, "無効(&W)", {125, 84, 70, 10}),
            // Index 1 stands above index 0 on screen.
            GroupBox("薄紙印刷モード", {115, 104, 93, 46}),
            FirstRadio(IDC_THIN_PAPER_DISABLED, "無効(&Y)", {126, 132, 70, 10}),
            Radio(IDC_THIN_PAPER_ENABLED, "有効(&X)", {126, 117, 75, 10}, false),
            GroupBox("印刷方向", {214, 8, 93, 55}),
            FirstRadio(IDC_PRINT_DIRECTION_COMMAND, "コマンド優先(&N)", {224, 19, 70, 10}),
            Radio(1031, "通常印刷(&O)", {224, 34, 70, 10}),
            Radio(1032, "180°回転印刷(&P)", {224, 49, 70, 10}),
            GroupBox("ミラー印刷", {214, 70, 93, 56}),
            FirstRadio(IDC_MIRROR_COMMAND, "コマンド優先(&Q)", {224, 81, 70, 10}),
            Radio(1033, "通常印刷(&R)", {224, 96, 70, 10}),
            Radio(1034, "ミラー印刷(&S)", {224, 111, 70, 10}),
            // On screen 4, 3, 2 ips from the top; the values are 0 = 4, 1 = 2, 2 = 3 ips.
            GroupBox("バックフィード速度", {214, 132, 93, 59}),
            FirstRadio(IDC_BACK_FEED_4IPS, "4ips(&J)", {224, 143, 70, 10}),
            Radio(IDC_BACK_FEED_2IPS, "2ips(&L)", {225, 173, 70, 10}),
            Radio(IDC_BACK_FEED_3IPS, "3ips(&K)", {225, 158, 70, 10}),
        }};
    return page;
}

// Follows the same layout rules as ParamFormTemplate. The return-time box (x 120 to 200, y 99 to
// 159) sits inside the auto-cut feed box (x 114 to 207, y 56 to 166), yet forms a group of its
// own: unlimited 0, 8 s 1, 15 s 2. In the auto-cut group, enabled is value 0 at y 84 and disabled
// is value 1 at y 69.
const ui::DialogTemplate& Param2FormTemplate() {
    // The first return-time button is written out in full with only Style::Group instead of being
    // made by FirstRadio. The two buttons after it pass false as Radio's fourth argument, as
    // IDC_THIN_PAPER_ENABLED does on the other page.
    static const ui::DialogTemplate page{
        .id = IDD_FORM_PARAM2,
        .rect = formparts::kPageRect,
        .font = formparts::kPageFont,
        .style = ui::DialogStyle::Child,
        .controls = {
            GroupBox("黒マーク検出時の頭出し制御", {14, 8, 93, 42}),
            FirstRadio(IDC_BLACK_MARK_UPPER, "黒マーク上端(&A)", {25, 21, 70, 10}),
            Radio(1021, "黒マーク下端(&B)", {25, 36, 70, 10}),
            GroupBox("ゼロスラッシュ", {15, 56, 93, 43}),
            FirstRadio(IDC_ZERO_SLASH_NO, "なし(&C)", {25, 69, 70, 10}),
            Radio(1026, "あり(&D)", {25, 84, 70, 10}),
            GroupBox("プリンタ起動時の状態", {15, 104, 93, 43}),
            FirstRadio(IDC_STARTUP_ONLINE, "オンライン(&E)", {25, 117, 70, 10}),
            Radio(1022, "オフライン(&G)", {25, 132, 70, 10}),
            GroupBox("[FEED]スイッチによる印刷", {114, 8, 93, 44}),
            FirstRadio(IDC_FEED_SWITCH_OFF, "行わない(&1)", {125, 21, 70, 10}),
            Radio(1028, "行う(&2)", {125, 36, 70, 10}),
            // Encloses the return-time group below; index 1 stands above index 0.
            GroupBox("自動カット位置送り機能", {114, 56, 93, 110}),
            FirstRadio(IDC_AUTO_CUT_FEED_ENABLED, "有効（&Y)", {125, 84, 70, 10}),
            Radio(IDC_AUTO_CUT_FEED_DISABLED, "無効(&X)", {125, 69, 70, 10}),
            GroupBox("自動カット位置戻し時間", {120, 99, 80, 60}),
            {.kind = ui::ControlKind::RadioButton,
             .id = IDC_RETURN_TIME_UNLIMITED,
             .text = "無制限(&8)",
             .rect = {130, 112, 45, 10},
             .style = ui::Style::Group},
            Radio(IDC_RETURN_TIME_8S, "8秒(&9)", {130, 127, 34, 10}, false),
            Radio(IDC_RETURN_TIME_15S, "15秒(&0)", {130, 142, 38, 10}, false),
            GroupBox("パラレルI/F ACK幅変更", {214, 8, 93, 43}),
            FirstRadio(IDC_ACK_WIDTH_SHORT, "0.5μSec(&V)", {225, 21, 70, 10}),
            Radio(1023, "8μSec(&W)", {225, 36, 70, 10}),
            GroupBox("インプットプライム", {214, 56, 93, 43}),
            FirstRadio(IDC_INPUT_PRIME_DISABLED, "無効(&T)", {225, 69, 70, 10}),
            Radio(1029, "有効(&U)", {225, 84, 70, 10}),
            GroupBox("ステータス自動送信", {215, 104, 93, 58}),
            FirstRadio(IDC_STATUS_SEND_DISABLED, "無効(&Q)", {225, 117, 70, 10}),
            Radio(1031, "有効(&R)", {225, 132, 70, 10}),
            Radio(1032, "コマンド優先(&S)", {225, 147, 70, 10}),
        }};
    return page;
}
