// SPDX-License-Identifier: Apache-2.0
// Template 207: the picture of the DIP switch block and the text box that
// says what the switches select.
#include "FormResource.h"
#include "FormTemplateParts.h"
#include "FormTemplates.h"

using ui::ControlKind;
using ui::Style;

// The picture control at (61, 24), 201 x 55 dialog units, frames the switch block. The multiline
// edit below it at y 115 is read-only, so its text can be read and selected but not changed.
const ui::DialogTemplate& DipSwitchFormTemplate() {
    // Like the other page templates, it is built once on the first call with the shared page rect,
    // font and child style. The returned reference stays valid for the rest of the program.
    static const ui::DialogTemplate page{.id = IDD_FORM_DIPSW,
                                         .rect = formparts::kPageRect,
                                         .font = formparts::kPageFont,
                                         .style = ui::DialogStyle::Child,
                                         .controls = {
                                             {.kind = ControlKind::Picture,
                                              .id = IDC_DIPSW_PICTURE,
                                              .rect = {61, 24, 201, 55},
                                              .style = Style::WhiteFrame | Style::SunkenEdge},
                                             {.kind = ControlKind::Edit,
                                              .id = IDC_DIPSW_TEXT,
                                              .rect = {28, 115, 267, 75},
                                              .style = Style::Multiline | Style::ReadOnly | Style::Border},
                                         }};
    return page;
}
