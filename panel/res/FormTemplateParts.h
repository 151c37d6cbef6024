// SPDX-License-Identifier: Apache-2.0
// FormTemplateParts.h - the pieces the settings forms' templates are made of:
// the page frame shared by all five and the kinds of control they repeat.
#pragma once

#include "PanelFont.h"
#include "ui/DialogTemplate.h"

#include <string_view>

namespace formparts {

// Every page: a child dialog at (7, 37) in the main window, 322 x 205.
inline constexpr ui::DialogRect kPageRect{7, 37, 322, 205};
inline constexpr ui::FontSpec kPageFont = kPanelFont;

// A group box; it starts a group, so a radio group ends before it.
inline ui::ControlTemplate GroupBox(std::string_view text, ui::DialogRect rect) {
    return {.kind = ui::ControlKind::GroupBox, .text = text, .rect = rect, .style = ui::Style::Group};
}

// The first button of a radio group: starts the group, a tab stop.
inline ui::ControlTemplate FirstRadio(int id, std::string_view text, ui::DialogRect rect) {
    return {.kind = ui::ControlKind::RadioButton,
            .id = id,
            .text = text,
            .rect = rect,
            .style = ui::Style::Group | ui::Style::TabStop};
}

// A further button of a radio group, a tab stop unless told otherwise.
inline ui::ControlTemplate Radio(int id, std::string_view text, ui::DialogRect rect, bool tabStop = true) {
    return {.kind = ui::ControlKind::RadioButton,
            .id = id,
            .text = text,
            .rect = rect,
            .style = tabStop ? ui::Style::TabStop : ui::Style::None};
}

// A label that nobody refers to.
inline ui::ControlTemplate Label(std::string_view text, ui::DialogRect rect,
                                 ui::Style style = ui::Style::None) {
    return {.kind = ui::ControlKind::StaticText, .text = text, .rect = rect, .style = style};
}

}  // namespace formparts
