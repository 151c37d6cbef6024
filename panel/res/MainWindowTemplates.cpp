// SPDX-License-Identifier: Apache-2.0
#include "MainWindowResource.h"
#include "MainWindowResources.h"
#include "PanelFont.h"
#include "ui/DialogResult.h"

namespace {

using ui::ControlKind;
using ui::Style;

}  // namespace

// Returns a function-local static that is built once, on the first call, and kept until exit, so
// the registry and callers can hold on to the reference. In the 334 x 260 window, the tab control
// spans x 5 to 330 and y 21 to 246.
const ui::DialogTemplate& PanelTemplate() {
    // A fixed-size window with a minimize box and no maximize box; the tab
    // pages, toolbar and status bar are made at run time.
    static const ui::DialogTemplate dialog{.id = IDD_PANEL,
                                           .caption = "KVT Tagstamper T410 リモートパネル",
                                           .rect = {0, 0, 334, 260},
                                           .font = kPanelFont,
                                           .style = ui::DialogStyle::MinimizeBox,
                                           .controls = {
                                               {.kind = ControlKind::TabControl,
                                                .id = IDC_TAB,
                                                .rect = {5, 21, 325, 225},
                                                .style = Style::TabStop},
                                           }};
    return dialog;
}

// Built the same way as PanelTemplate, but with no style set. The icon control's id is IDI_PANEL,
// the number under which RegisterMainWindowResources puts icon 198 into IconTable. The OK button
// is the only push button; it carries ui::IDOK and is the default button.
const ui::DialogTemplate& AboutTemplate() {
    static const ui::DialogTemplate dialog{
        .id = IDD_ABOUTBOX,
        .caption = "バージョン情報",
        .rect = {0, 0, 187, 100},
        .font = kPanelFont,
        .controls = {
            {.kind = ControlKind::GroupBox, .rect = {7, 4, 173, 70}},
            {.kind = ControlKind::Icon, .id = IDI_PANEL, .rect = {30, 29, 20, 20}},
            {.kind = ControlKind::StaticText,
             .text = "KVT Tagstamper T410",
             .rect = {53, 15, 77, 8},
             .style = Style::AlignCenter},
            {.kind = ControlKind::StaticText,
             .text = "リモートパネル",
             .rect = {53, 29, 77, 8},
             .style = Style::AlignCenter},
            {.kind = ControlKind::StaticText,
             .text = "Version 3.0",
             .rect = {54, 43, 77, 8},
             .style = Style::AlignCenter},
            {.kind = ControlKind::PushButton,
             .id = ui::IDOK,
             .text = "OK",
             .rect = {76, 81, 32, 14},
             .style = Style::DefaultButton | Style::TabStop | Style::Group},
        }};
    return dialog;
}
