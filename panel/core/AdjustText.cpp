// SPDX-License-Identifier: Apache-2.0
#include "AdjustText.h"

#include "ui/NumberText.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <limits>

namespace {

// There is one rule per element, and the element number is its index in kRows.
struct RowRule {
    std::string_view zeroOrMoreWord;  // word of a value of zero or more; empty for densities
    std::string_view negativeWord;
    std::string_view lowerText;  // bounds while typing
    std::string_view upperText;
    std::size_t maxLength;  // characters
    AdjustSpinRange spin;
};

// Spin ranges are in tenths of a millimetre for the position rows: 0 to 99 stands for 0.0 to 9.9,
// and 0 to 1057 for 0.0 to 105.7. Rows 5 and 6 allow only 4 characters, against 5 for rows 2 to 4
// and row 7.
constexpr std::array<RowRule, kAdjustRowCount> kRows{{
    {"", "", "-10", "10", 3, {-10, 10}},
    {"", "", "-10", "10", 3, {-10, 10}},
    {"後方", "前方", "0.0", "9.9", 5, {0, 99}},
    {"後方", "前方", "0.0", "9.9", 5, {0, 99}},
    {"後方", "前方", "0.0", "9.9", 5, {0, 99}},
    {"後方", "前方", "0.0", "9.9", 4, {0, 99}},
    {"後方", "前方", "0.0", "9.9", 4, {0, 99}},
    {"右側", "左側", "0.0", "105.7", 5, {0, 1057}},
}};

// The edit is read into a buffer of ten characters, terminator included.
constexpr std::size_t kReadCharacters = 9;

// at() throws std::out_of_range for any element outside 0 to 7.
const RowRule& RuleOf(int element) {
    return kRows.at(static_cast<std::size_t>(element));
}

// UTF-8 continuation bytes have the form 10xxxxxx, so every other byte starts a character.
bool IsContinuationByte(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// Length in characters of UTF-8 text.
std::size_t CharacterCount(std::string_view text) {
    std::size_t count = 0;
    // Only lead bytes are counted: "後方" is six bytes but two characters.
    for (const char c : text) {
        count += IsContinuationByte(c) ? 0 : 1;
    }
    return count;
}

// The first count characters of UTF-8 text.
std::string_view FirstCharacters(std::string_view text, std::size_t count) {
    // The loop stops at the lead byte of character count+1, so a multibyte character is never
    // split. Text with fewer characters is returned whole.
    std::size_t end = 0;
    std::size_t seen = 0;
    while (end < text.size()) {
        if (!IsContinuationByte(text[end])) {
            if (seen == count) {
                break;
            }
            ++seen;
        }
        ++end;
    }
    return text.substr(0, end);
}

// The 64-byte buffer holds any magnitude that ShowAdjustValue can produce, at most about
// 214748364.8.
std::string Format(const char* format, double value) {
    char text[64];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

// The value is clamped before the cast because converting an out-of-range double to int32 is
// undefined. For example, 3e9 gives INT32_MAX and -12.9 gives -12.
std::int32_t TruncateToInt32(double value) {
    constexpr double lowest = std::numeric_limits<std::int32_t>::min();
    constexpr double highest = std::numeric_limits<std::int32_t>::max();
    if (value <= lowest) {
        return std::numeric_limits<std::int32_t>::min();
    }
    if (value >= highest) {
        return std::numeric_limits<std::int32_t>::max();
    }
    return static_cast<std::int32_t>(std::trunc(value));
}

}  // namespace

// Density rows show the value unchanged with an empty word. On a position row, -57 gives "前方",
// "5.7" and position 57, and 1057 on element 7 gives "右側", "105.7" and 1057. The position is the
// magnitude clamped to the int range.
AdjustShown ShowAdjustValue(int element, std::int32_t value) {
    const RowRule& rule = RuleOf(element);
    if (element < kFirstPositionElement) {
        return {"", std::to_string(value), value};
    }
    const bool zeroOrMore = value >= 0;
    // Held in 64 bits: the magnitude of the lowest 32-bit value does not fit 32.
    const std::int64_t magnitude = zeroOrMore ? value : -static_cast<std::int64_t>(value);
    const int position = static_cast<int>(std::min<std::int64_t>(magnitude, std::numeric_limits<int>::max()));
    // The widths are minimums only; a one-decimal number already has at least three characters, so
    // neither format pads.
    const char* format = element == kAdjustRowCount - 1 ? "%3.1f" : "%2.1f";
    return {std::string(zeroOrMore ? rule.zeroOrMoreWord : rule.negativeWord),
            Format(format, static_cast<double>(magnitude) / 10.0), position};
}

// Any direction other than the row's zero-or-more word, the empty word included, turns the value
// negative. For example, "5.7" with "前方" gives 5.7 × -10, truncated to -57.
std::int32_t CollectAdjustValue(int element, std::string_view text, std::string_view direction) {
    const RowRule& rule = RuleOf(element);
    if (element < kFirstPositionElement) {
        return ui::leadingInteger(text);
    }
    const double sign = direction == rule.zeroOrMoreWord ? 10.0 : -10.0;
    return TruncateToInt32(ui::leadingDecimal(text) * sign);
}

// Ties go to the upper bound: "-10" beats "10", while "0.0" and "9.9" tie and give "9.9".
std::string_view AdjustWidestText(int element) {
    const RowRule& rule = RuleOf(element);
    return CharacterCount(rule.lowerText) > CharacterCount(rule.upperText) ? rule.lowerText : rule.upperText;
}

AdjustSpinRange AdjustSpinRangeOf(int element) {
    return RuleOf(element).spin;
}

// Position 57 gives "5.7" and 1057 gives "105.7".
std::string AdjustSpinText(int position) {
    return Format("%0.1f", position * 0.1);
}

// Only blanks, tabs, signs and points may come before the first digit. "-5.7" starts at -57, while
// "a5" gives nothing because 'a' comes first.
std::optional<int> AdjustSpinStart(std::string_view text) {
    const auto digit = text.find_first_of("0123456789");
    // A number starts with its digits or a sign or point right before them.
    if (digit == std::string_view::npos || text.find_first_not_of(" \t+-.") < digit) {
        return std::nullopt;
    }
    return TruncateToInt32(ui::leadingDecimal(text) * 10.0);
}

// At most nine characters are read, as the edit's buffer holds. On element 2, a focused "12.34"
// becomes "9.9" and "0.05" becomes "0.0". On element 5, "12.34" is longer than 4 characters and
// becomes "9.9" even without focus.
std::optional<std::string> CorrectAdjustText(int element, std::string_view text, bool focused) {
    const RowRule& rule = RuleOf(element);
    const std::string_view read = FirstCharacters(text, kReadCharacters);
    const double value = ui::leadingDecimal(read);
    std::optional<std::string> replacement;
    // The length check runs before the focus test, so overlong text is replaced even without
    // focus; a bound or "0.0" chosen under focus overrides it.
    if (CharacterCount(read) > rule.maxLength) {
        replacement = std::string(value < 0 ? rule.lowerText : rule.upperText);
    }
    if (!focused) {
        return replacement;
    }
    if (value < ui::leadingDecimal(rule.lowerText)) {
        return std::string(rule.lowerText);
    }
    if (value > ui::leadingDecimal(rule.upperText)) {
        return std::string(rule.upperText);
    }
    if ((value > 0 && value < 0.1) || (value > -0.1 && value < 0)) {
        return std::string("0.0");
    }
    return replacement;
}
