// SPDX-License-Identifier: Apache-2.0
#pragma once
// Dialog templates kept as data: a dialog's caption, size and font, and per
// control its kind, numeric id, text, rectangle and styles. Positions and
// sizes are dialog units; the dialog builder turns them into pixels from the
// template font's metrics (see DialogUnits.h).
//
// Templates are plain aggregates meant to be written as constant tables:
//
//   const ui::DialogTemplate kChooseTemplate{
//       .id = 152, .caption = "...", .rect = {0, 0, 187, 127},
//       .font = {"ＭＳ Ｐゴシック", 9},
//       .controls = {
//           {.kind = ui::ControlKind::PushButton, .id = ui::IDOK, .text = "OK",
//            .rect = {30, 106, 50, 14},
//            .style = ui::Style::DefaultButton | ui::Style::TabStop},
//       }};
//
// All texts are UTF-8. A template must outlive every dialog built from it.

#include <cstdint>
#include <string_view>
#include <vector>

namespace ui {

// Id of controls that nobody refers to (labels, frames).
inline constexpr int IDC_STATIC = -1;

enum class ControlKind {
    StaticText,   // label; QLabel
    Edit,         // single-line QLineEdit, or QPlainTextEdit with Style::Multiline
    PushButton,   // QPushButton; id IDOK / IDCANCEL run the dialog's OnOK / OnCancel
    CheckBox,     // QCheckBox
    RadioButton,  // QRadioButton; groups follow Style::Group, see RadioGroup.h
    GroupBox,     // QGroupBox used as a titled frame; controls stay siblings
    ListView,     // QTreeWidget in report view
    ComboBox,     // QComboBox, drop-down list (selection only); items from the template
    IpAddress,    // ui::IpAddressControl
    UpDown,       // ui::UpDownControl
    TabControl,   // QTabWidget; pages are placed over it as sibling child dialogs
    Picture,      // QLabel frame that the dialog draws into
    Icon,         // QLabel showing an icon
};

// Control styles; combine with |.
enum class Style : std::uint32_t {
    None = 0,
    Group = 1u << 0,              // starts a group: radio groups and arrow-key groups end before it
    TabStop = 1u << 1,            // reached with Tab, in template order
    DefaultButton = 1u << 2,      // push button that answers Enter
    Hidden = 1u << 3,             // created but not shown
    Disabled = 1u << 4,           // created disabled
    ReadOnly = 1u << 5,           // edit: text cannot be changed by the user
    NumberOnly = 1u << 6,         // edit: accepts digits only
    Multiline = 1u << 7,          // edit: several lines
    Border = 1u << 8,             // edit, list: a border around it
    AutoHScroll = 1u << 9,        // edit: text scrolls sideways beyond the width
    VScroll = 1u << 10,           // combo box list, multi-line edit: vertical scroll bar
    AlignCenter = 1u << 11,       // static text: centred horizontally
    AlignRight = 1u << 12,        // static text: right-aligned
    CenterVertically = 1u << 13,  // static text: centred vertically
    Sorted = 1u << 14,            // list view: rows kept in ascending order of their text
    ReportView = 1u << 15,        // list view: columns with headings
    SingleSelection = 1u << 16,   // list view: at most one selected row
    SunkenEdge = 1u << 17,        // picture, static: sunken frame
    WhiteFrame = 1u << 18,        // picture: white frame
    AutoBuddy = 1u << 19,         // up-down: its buddy is the control just before it
    AlignToBuddy = 1u << 20,      // up-down: sits inside the buddy's right edge
    ArrowKeys = 1u << 21,         // up-down: arrow keys step it while the buddy has the focus
    SetBuddyInt = 1u << 22,       // up-down: writes its position into the buddy as an integer
};

constexpr Style operator|(Style a, Style b) {
    return static_cast<Style>(static_cast<std::uint32_t>(a) | static_cast<std::uint32_t>(b));
}
constexpr bool hasStyle(Style styles, Style flag) {
    return (static_cast<std::uint32_t>(styles) & static_cast<std::uint32_t>(flag)) != 0;
}

enum class DialogStyle : std::uint32_t {
    None = 0,         // top-level dialog with caption and close box
    Child = 1u << 0,  // child dialog without caption or border (tab pages)
    MinimizeBox = 1u << 1,
};

constexpr DialogStyle operator|(DialogStyle a, DialogStyle b) {
    return static_cast<DialogStyle>(static_cast<std::uint32_t>(a) | static_cast<std::uint32_t>(b));
}
constexpr bool hasStyle(DialogStyle styles, DialogStyle flag) {
    return (static_cast<std::uint32_t>(styles) & static_cast<std::uint32_t>(flag)) != 0;
}

// A rectangle in dialog units: left, top, width, height.
struct DialogRect {
    int x = 0;
    int y = 0;
    int cx = 0;
    int cy = 0;
};

struct FontSpec {
    std::string_view face;  // as the template names it, e.g. "ＭＳ Ｐゴシック"
    int pointSize = 9;
};

struct ControlTemplate {
    ControlKind kind = ControlKind::StaticText;
    int id = IDC_STATIC;
    std::string_view text = {};  // caption; '&' marks the mnemonic letter, "&&" is a literal '&'
    DialogRect rect = {};
    Style style = Style::None;
    std::vector<std::string_view> items = {};  // combo box: initial items, in this order
};

struct DialogTemplate {
    int id = 0;
    std::string_view caption = {};
    DialogRect rect = {};  // x, y: place of a child dialog in its parent; cx, cy: client size
    FontSpec font = {};
    DialogStyle style = DialogStyle::None;
    std::vector<ControlTemplate> controls = {};  // template order = creation and tab order
};

}  // namespace ui
