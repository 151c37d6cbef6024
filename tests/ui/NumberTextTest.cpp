// SPDX-License-Identifier: Apache-2.0
// Text to number conversions shared by the dialogs.
#include "ui/NumberText.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>

namespace {

// leadingInteger reads like atoi: it skips leading whitespace, takes an optional sign and then
// digits, and stops at the first other character. It gives 0 when there are no digits, and it
// clamps results past the int range, e.g. "99999999999" gives INT_MAX.
TEST(NumberText, LeadingIntegerReadsAsAtoiWithoutOverflow) {
    const std::pair<const char*, int> cases[] = {
        {"12000", 12000},
        {"12000abc", 12000},
        {" 12000", 12000},
        {"\t-5x", -5},
        {"+7", 7},
        {"", 0},
        {"abc", 0},
        {"-", 0},
        {"- 5", 0},
        {"5.5", 5},
        {"99999999999", INT_MAX},
        {"-99999999999", INT_MIN},
        {"-2147483648", INT_MIN},
    };
    for (const auto& [text, value] : cases) {
        EXPECT_EQ(ui::leadingInteger(text), value) << '"' << text << '"';
    }
}

// leadingDecimal reads like strtod with a dot as separator: "inf" and the underflowing "1e-400"
// give 0, "1e400" gives HUGE_VAL, and "-0.0" keeps its negative sign.
TEST(NumberText, LeadingDecimalReadsAsStrtodInTheCLocale) {
    const std::pair<const char*, double> cases[] = {
        {"5.7", 5.7},   {"5.75", 5.75},  {" -3.5mm", -3.5}, {".5", 0.5}, {"5.", 5.0},
        {"1e2", 100.0}, {"", 0.0},       {"abc", 0.0},      {"-", 0.0},  {".", 0.0},
        {"inf", 0.0},   {"1e-400", 0.0}, {"105.7", 105.7},
    };
    for (const auto& [text, value] : cases) {
        EXPECT_DOUBLE_EQ(ui::leadingDecimal(text), value) << '"' << text << '"';
    }
    // Compared exactly, since HUGE_VAL is a single value and EXPECT_DOUBLE_EQ is not needed.
    EXPECT_EQ(ui::leadingDecimal("1e400"), HUGE_VAL);
    EXPECT_TRUE(std::signbit(ui::leadingDecimal("-0.0")));
}

}  // namespace
