// SPDX-License-Identifier: Apache-2.0
#include "PanelTemplates.h"

#include "FormTemplates.h"
#include "MainWindowResources.h"
#include "PanelFont.h"
#include "TransferTemplates.h"
#include "resource.h"
#include "ui/DialogResult.h"
#include "ui/TemplateRegistry.h"

namespace {

using ui::ControlKind;
using ui::Style;

}  // namespace

// A printer list in report view with single selection and sorting; OK and Cancel carry ui::IDOK
// and ui::IDCANCEL. Like every template here, it is a function-local static made on the first
// call, so the returned reference stays valid until exit.
const ui::DialogTemplate& SelectPrinterTemplate() {
    static const ui::DialogTemplate dialog{
        .id = IDD_SELECT_PRINTER,
        .caption = "プリンタの選択",
        .rect = {0, 0, 187, 127},
        .font = kPanelFont,
        .controls = {
            {.kind = ControlKind::StaticText, .text = "プリンタを選択してください。", .rect = {5, 5, 150, 8}},
            {.kind = ControlKind::ListView,
             .id = IDC_PRINTER_LIST,
             .rect = {7, 19, 173, 81},
             .style =
                 Style::ReportView | Style::SingleSelection | Style::Sorted | Style::Border | Style::TabStop},
            {.kind = ControlKind::PushButton,
             .id = ui::IDOK,
             .text = "OK",
             .rect = {30, 106, 50, 14},
             .style = Style::DefaultButton | Style::TabStop},
            {.kind = ControlKind::PushButton,
             .id = ui::IDCANCEL,
             .text = "キャンセル",
             .rect = {107, 106, 50, 14},
             .style = Style::TabStop},
        }};
    return dialog;
}

// The address goes into an IpAddress control and the port into a plain Edit control. The template
// sets no digit limit or range on the port, so any bounds must come from the code that reads the
// field.
const ui::DialogTemplate& NetAddressTemplate() {
    static const ui::DialogTemplate dialog{
        .id = IDD_NET_ADDRESS,
        .caption = "IPアドレス設定",
        .rect = {0, 0, 211, 158},
        .font = kPanelFont,
        .controls = {
            {.kind = ControlKind::StaticText,
             .text = "選択されたプリンタは、ネットワーク接続です。",
             .rect = {18, 18, 162, 11}},
            {.kind = ControlKind::StaticText,
             .text = "IPアドレスとソケット通信ポート番号を設定してください。",
             .rect = {19, 31, 162, 11}},
            {.kind = ControlKind::StaticText, .text = "IPアドレス", .rect = {18, 55, 40, 10}},
            {.kind = ControlKind::IpAddress,
             .id = IDC_NET_IP_ADDRESS,
             .rect = {68, 53, 100, 15},
             .style = Style::TabStop},
            {.kind = ControlKind::StaticText, .text = "ソケット通信ポート番号", .rect = {18, 77, 70, 8}},
            {.kind = ControlKind::Edit,
             .id = IDC_NET_PORT_NUMBER,
             .rect = {98, 76, 45, 13},
             .style = Style::Border | Style::AutoHScroll | Style::TabStop},
            {.kind = ControlKind::StaticText,
             .text = "「キャンセル」を押すとプリンタ選択画面に戻ります。",
             .rect = {19, 105, 162, 11},
             .style = Style::AlignCenter},
            {.kind = ControlKind::PushButton,
             .id = ui::IDOK,
             .text = "OK",
             .rect = {16, 126, 50, 14},
             .style = Style::DefaultButton | Style::TabStop},
            {.kind = ControlKind::PushButton,
             .id = ui::IDCANCEL,
             .text = "キャンセル",
             .rect = {142, 126, 50, 14},
             .style = Style::TabStop},
        }};
    return dialog;
}

// Each template carries its id in its own .id field: 152, 217, 189 and 218 are added here, and 102
// and 100 through RegisterMainWindowResources. Bitmap 217 in RegisterMenuBitmaps shares its number
// with IDD_NET_ADDRESS, but it goes into BitmapTable rather than TemplateRegistry.
void RegisterPanelTemplates() {
    ui::TemplateRegistry::add(SelectPrinterTemplate());
    ui::TemplateRegistry::add(NetAddressTemplate());
    // SendSelectTemplate and ReadFailTemplate come from TransferTemplates.h and are added like the
    // two templates of this file.
    ui::TemplateRegistry::add(SendSelectTemplate());
    ui::TemplateRegistry::add(ReadFailTemplate());
    // RegisterFormTemplates comes from FormTemplates.h. RegisterMainWindowResources then adds the
    // main window, version box, menu, keys, strings, bitmaps and icon.
    RegisterFormTemplates();
    RegisterMainWindowResources();
}
