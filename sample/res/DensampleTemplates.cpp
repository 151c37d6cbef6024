// SPDX-License-Identifier: Apache-2.0
#include "DensampleTemplates.h"

#include "resource.h"
#include "ui/DialogResult.h"
#include "ui/TemplateRegistry.h"

namespace {

using ui::ControlKind;
using ui::Style;

}  // namespace

const ui::DialogTemplate& DensampleTemplate() {
    // A function-local static is built once, on the first call, and lives to the program's end, so
    // the reference returned stays valid for as long as anything keeps it. The text "-10 ～ 10"
    // only mirrors the range: the spin's real limits are CDensampleDlg::kLowest and kHighest, set
    // in OnInitDialog. A change to either needs this text changed too.
    static const ui::DialogTemplate dialog{
        .id = IDD_DENSAMPLE_DIALOG,
        .caption = "リモートパネルサンプルプログラム",
        .rect = {0, 0, 159, 93},
        .font = kDensampleFont,
        .style = ui::DialogStyle::MinimizeBox,
        .controls = {
            {.kind = ControlKind::StaticText, .text = "印刷濃度微調（感熱）", .rect = {14, 31, 76, 12}},
            {.kind = ControlKind::Edit,
             .id = IDC_DENSITY,
             .rect = {97, 30, 24, 13},
             .style = Style::Border | Style::AutoHScroll | Style::TabStop},
            {.kind = ControlKind::UpDown,
             .id = IDC_DENSITY_SPIN,
             .rect = {120, 30, 10, 12},
             .style = Style::AutoBuddy | Style::SetBuddyInt | Style::AlignToBuddy | Style::ArrowKeys},
            {.kind = ControlKind::StaticText, .text = "ステップ", .rect = {126, 32, 26, 9}},
            {.kind = ControlKind::StaticText, .text = "-10 ～ 10", .rect = {96, 49, 33, 8}},
            {.kind = ControlKind::PushButton,
             .id = IDC_SEND,
             .text = "送信",
             .rect = {105, 71, 47, 15},
             .style = Style::TabStop},
        }};
    return dialog;
}

const ui::DialogTemplate& DensampleAboutTemplate() {
    // This template has no style entry, so the about box takes DialogTemplate's default. Its icon
    // control shows IDR_MAINFRAME (128). Its OK button uses ui::IDOK rather than an id from
    // resource.h.
    static const ui::DialogTemplate dialog{
        .id = IDD_ABOUTBOX,
        .caption = "densampleのﾊﾞｰｼﾞｮﾝ情報",
        .rect = {0, 0, 235, 55},
        .font = kDensampleFont,
        .controls = {
            {.kind = ControlKind::Icon, .id = IDR_MAINFRAME, .rect = {11, 17, 20, 20}},
            {.kind = ControlKind::StaticText, .text = "densample Version 1.0", .rect = {40, 10, 119, 8}},
            {.kind = ControlKind::PushButton,
             .id = ui::IDOK,
             .text = "OK",
             .rect = {178, 7, 50, 16},
             .style = Style::DefaultButton | Style::Group | Style::TabStop},
        }};
    return dialog;
}

// Called from CDensampleApp::Run before any dialog is built. Both templates are the function-local
// statics above, so whatever the registry keeps of them stays valid.
void RegisterDensampleTemplates() {
    ui::TemplateRegistry::add(DensampleTemplate());
    ui::TemplateRegistry::add(DensampleAboutTemplate());
}
