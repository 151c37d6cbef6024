// SPDX-License-Identifier: Apache-2.0
// Template 206: the printer's own network settings.
#include "FormResource.h"
#include "FormTemplateParts.h"
#include "FormTemplates.h"

using formparts::FirstRadio;
using formparts::GroupBox;
using formparts::Label;
using formparts::Radio;
using ui::ControlKind;
using ui::Style;

// Two radio groups each start with FirstRadio and end where the next GroupBox begins a new group.
// Three address boxes follow, each after its label, and then the port edit. The port group box is
// written inline, without the Group style that GroupBox adds.
const ui::DialogTemplate& IpFormTemplate() {
    // The range shown in the last label is plain text beside kLowestPrinterPort and
    // kHighestPrinterPort in PrinterPortRange.h, so changing the range means changing both.
    static const ui::DialogTemplate page{
        .id = IDD_FORM_IP,
        .rect = formparts::kPageRect,
        .font = formparts::kPageFont,
        .style = ui::DialogStyle::Child,
        .controls = {
            GroupBox("DHCP/BOOTP機能設定", {43, 10, 119, 50}),
            FirstRadio(IDC_DHCP_BOOTP_ENABLED, "DHCP/BOOTP機能有効(&A)", {53, 26, 102, 10}),
            Radio(IDC_DHCP_BOOTP_DISABLED, "DHCP/BOOTP機能無効(&B)", {53, 41, 104, 10}),
            GroupBox("RARP機能設定", {168, 10, 110, 50}),
            FirstRadio(IDC_RARP_ENABLED, "RARP機能有効(&C)", {178, 26, 95, 10}),
            Radio(IDC_RARP_DISABLED, "RARP機能無効(&D)", {178, 41, 95, 10}),
            Label("IPアドレス(&E)", {43, 76, 56, 15}, Style::CenterVertically),
            {.kind = ControlKind::IpAddress,
             .id = IDC_FORM_IP_ADDRESS,
             .rect = {108, 76, 100, 15},
             .style = Style::TabStop},
            Label("サブネットマスク(&I)", {43, 101, 64, 15}, Style::CenterVertically),
            {.kind = ControlKind::IpAddress,
             .id = IDC_FORM_SUBNET_MASK,
             .rect = {108, 101, 100, 15},
             .style = Style::TabStop},
            Label("ゲートウェイ(&G)", {43, 126, 56, 15}, Style::CenterVertically),
            {.kind = ControlKind::IpAddress,
             .id = IDC_FORM_GATEWAY,
             .rect = {108, 126, 100, 15},
             .style = Style::TabStop},
            {.kind = ControlKind::GroupBox, .text = "ソケット通信ポート設定", .rect = {43, 157, 222, 38}},
            Label("ポート番号(&J)", {53, 173, 45, 10}),
            {.kind = ControlKind::Edit,
             .id = IDC_FORM_PORT,
             .rect = {100, 171, 62, 13},
             .style = Style::Border | Style::AutoHScroll | Style::TabStop},
            Label("設定範囲( 10000 ～ 65525 )", {167, 173, 96, 10}, Style::CenterVertically),
        }};
    return page;
}
