// SPDX-License-Identifier: Apache-2.0
#include "ui/ControlNames.h"

namespace ui {
namespace {

// The kinds a static label can name: edits, list views, combo boxes, address controls and up-down
// controls.
bool isField(ControlKind kind) {
    switch (kind) {
        case ControlKind::Edit:
        case ControlKind::ListView:
        case ControlKind::ComboBox:
        case ControlKind::IpAddress:
        case ControlKind::UpDown:
            return true;
        default:
            return false;
    }
}

bool holds(const DialogRect& outer, const DialogRect& inner) {
    return outer.x <= inner.x && outer.y <= inner.y && inner.x + inner.cx <= outer.x + outer.cx &&
           inner.y + inner.cy <= outer.y + outer.cy;
}

// Multiplies in long long, so the width times the height of two large int sides cannot overflow.
long long areaOf(const DialogRect& rect) {
    return static_cast<long long>(rect.cx) * rect.cy;
}

}  // namespace

// Walks back from the field to the nearest earlier static that has text. Other fields in between
// are skipped, but any other kind, including an empty static, ends the search with no result. For
// the order static "Name", edit, edit, both edits get index 0.
std::optional<std::size_t> namingLabelOf(const DialogTemplate& dialogTemplate, std::size_t index) {
    const auto& controls = dialogTemplate.controls;
    if (index >= controls.size() || !isField(controls[index].kind)) {
        return std::nullopt;
    }
    // i-- > 0 visits index-1 down to 0 without unsigned wrap-around. An index of 0 runs no
    // iteration.
    for (std::size_t i = index; i-- > 0;) {
        if (controls[i].kind == ControlKind::StaticText && !controls[i].text.empty()) {
            return i;
        }
        if (!isField(controls[i].kind)) {
            return std::nullopt;
        }
    }
    return std::nullopt;
}

// Returns the smallest group box whose rectangle wholly holds the control's, in dialog units, with
// touching edges allowed. Static texts, pictures, icons and group boxes get none. When two boxes
// have equal area the earlier one stays, because only a strictly smaller area replaces it.
std::optional<std::size_t> framingGroupOf(const DialogTemplate& dialogTemplate, std::size_t index) {
    const auto& controls = dialogTemplate.controls;
    if (index >= controls.size()) {
        return std::nullopt;
    }
    switch (controls[index].kind) {
        case ControlKind::StaticText:
        case ControlKind::Picture:
        case ControlKind::Icon:
        case ControlKind::GroupBox:
            return std::nullopt;
        default:
            break;
    }
    std::optional<std::size_t> frame;
    for (std::size_t i = 0; i < controls.size(); ++i) {
        if (controls[i].kind == ControlKind::GroupBox && holds(controls[i].rect, controls[index].rect) &&
            (!frame || areaOf(controls[i].rect) < areaOf(controls[*frame].rect))) {
            frame = i;
        }
    }
    return frame;
}

// Drops each '&' and keeps the character after it. "&&" gives one '&', "Save &As" gives "Save As",
// and a lone '&' at the very end is kept.
QString withoutMnemonicMarks(std::string_view text) {
    const QString marked = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    QString plain;
    plain.reserve(marked.size());
    for (qsizetype i = 0; i < marked.size(); ++i) {
        if (marked[i] == '&' && i + 1 < marked.size()) {
            ++i;
        }
        plain += marked[i];
    }
    return plain;
}

}  // namespace ui
