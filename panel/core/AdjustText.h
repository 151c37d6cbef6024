// SPDX-License-Identifier: Apache-2.0
// AdjustText.h - how the fine adjustment page turns the eight PrinterAdjust
// values into texts and back, and how it corrects a text while it is typed.
//
// Elements 0 and 1 are print density corrections in steps, shown as signed
// integers. Elements 2 to 7 are position corrections in 0.1 mm: the page
// shows the distance in mm with one decimal and the sign as a direction word,
// "後方" (zero or more) / "前方" for elements 2 to 6, "右側" / "左側" for
// element 7.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

inline constexpr int kAdjustRowCount = 8;
// Elements below this are the density rows, without a direction box.
inline constexpr int kFirstPositionElement = 2;

// What a row shows for a stored value: the direction word (empty for the
// density rows), the edit's text and the up-down's position.
struct AdjustShown {
    std::string direction;
    std::string text;
    int position = 0;
};
AdjustShown ShowAdjustValue(int element, std::int32_t value);

// The value collected from a row's edit text and direction word. Densities
// take the leading integer of the text; positions the leading decimal number
// times 10, positive exactly when the direction is the row's "zero or more"
// word, truncated toward zero (and held within the 32-bit range). Text that
// is not a number gives 0.
std::int32_t CollectAdjustValue(int element, std::string_view text, std::string_view direction);

// The widest text a row's edit holds: its bound of the most characters
// ("-10", "9.9", "105.7").
std::string_view AdjustWidestText(int element);

// The up-down's range of a row.
struct AdjustSpinRange {
    int lower;
    int upper;
};
AdjustSpinRange AdjustSpinRangeOf(int element);

// The edit's text after the up-down arrow of a position row reached position.
std::string AdjustSpinText(int position);

// Where the up-down of a position row steps from when its edit holds text:
// the leading decimal number in mm times 10 (so "5" and "5.0" stand for 50),
// truncated toward zero; nothing for text that holds no number.
std::optional<int> AdjustSpinStart(std::string_view text);

// The correction that runs on every change of a row's edit text: the text to
// put in its place, or nothing when the text stands. A text longer than the
// row's maximum length becomes the lower bound when its value is negative,
// else the upper bound; while the edit has the keyboard focus, a value below
// or above the bounds becomes that bound and a value strictly between -0.1
// and 0.1 other than zero becomes "0.0". The later of these wins. Every text
// given back passes the correction unchanged.
std::optional<std::string> CorrectAdjustText(int element, std::string_view text, bool focused);
