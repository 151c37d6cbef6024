// SPDX-License-Identifier: Apache-2.0
// The fine adjustment page's rules: stored values to direction, text and
// up-down position; texts back to values; the correction while typing.
#include "AdjustText.h"

#include <gtest/gtest.h>

#include <climits>
#include <optional>
#include <utility>

namespace {

TEST(AdjustText, StoredValuesShowAsDirectionTextAndPosition) {
    struct Case {
        int element;
        std::int32_t value;
        const char* direction;
        const char* text;
        int position;
    };
    const Case cases[] = {
        {0, 0, "", "0", 0},
        {0, -10, "", "-10", -10},
        {1, 10, "", "10", 10},
        {1, 127, "", "127", 127},  // out of range: the up-down clamps it
        {2, -35, "前方", "3.5", 35},
        {2, 0, "後方", "0.0", 0},
        {3, 57, "後方", "5.7", 57},
        {5, 100, "後方", "10.0", 100},
        {6, -99, "前方", "9.9", 99},
        {7, 1057, "右側", "105.7", 1057},
        {7, -1, "左側", "0.1", 1},
        {7, 10000, "右側", "1000.0", 10000},
        {4, INT_MIN, "前方", "214748364.8", INT_MAX},
    };
    for (const auto& c : cases) {
        const AdjustShown shown = ShowAdjustValue(c.element, c.value);
        EXPECT_EQ(shown.direction, c.direction) << c.element << " " << c.value;
        EXPECT_EQ(shown.text, c.text) << c.element << " " << c.value;
        EXPECT_EQ(shown.position, c.position) << c.element << " " << c.value;
    }
}

TEST(AdjustText, TextsCollectAsValues) {
    struct Case {
        int element;
        const char* text;
        const char* direction;
        std::int32_t value;
    };
    const Case cases[] = {
        {0, "5.5", "", 5},  // densities take the leading integer
        {0, " -7x", "", -7},
        {1, "abc", "", 0},
        {1, "", "", 0},
        {2, "3.5", "前方", -35},
        {2, "5.75", "後方", 57},  // truncated toward zero
        {3, "5.7", "前方", -57},
        {4, "9.9", "", -99},  // no direction chosen: the negative sign
        {5, "", "後方", 0},
        {6, "x1", "前方", 0},
        {7, "105.7", "右側", 1057},
        {7, "0.1", "左側", -1},
        {7, "105.7", "後方", -1057},  // only 右側 is positive in the X row
        {2, "1e300", "後方", INT_MAX},
        {2, "1e300", "前方", INT_MIN},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CollectAdjustValue(c.element, c.text, c.direction), c.value)
            << c.element << " '" << c.text << "' " << c.direction;
    }
    // Every value the page can show comes back unchanged.
    for (int element = 2; element < kAdjustRowCount; ++element) {
        for (const std::int32_t value : {-1057, -35, -1, 0, 1, 57, 99, 1057, 9999}) {
            const AdjustShown shown = ShowAdjustValue(element, value);
            EXPECT_EQ(CollectAdjustValue(element, shown.text, shown.direction), value) << element;
        }
    }
}

TEST(AdjustText, TypingIsCorrectedToTheRowsBounds) {
    struct Case {
        int element;
        const char* text;
        bool focused;
        const char* corrected;  // nullptr: the text stands
    };
    const Case cases[] = {
        // Within bounds and length: stands.
        {2, "1", true, nullptr},
        {2, "9.9", true, nullptr},
        {0, "5.5", true, nullptr},
        {0, "-", true, nullptr},
        {2, "abc", true, nullptr},
        {2, "1.234", true, nullptr},
        // Above or below the bounds, while focused.
        {2, "10", true, "9.9"},
        {2, "-5", true, "0.0"},
        {0, "-11", true, "-10"},
        {0, "100", true, "10"},
        {7, "105.8", true, "105.7"},
        // Too long: the lower bound for a negative value, else the upper one.
        {5, "1.234", true, "9.9"},
        {0, "-100", true, "-10"},
        {0, "0.05", true, "0.0"},  // too long, then between 0 and 0.1
        {0, "-0.0", true, "10"},   // minus zero is not negative
        {2, "0.0001", true, "0.0"},
        {2, "12.345", true, "9.9"},
        {2, "-0.05", true, "0.0"},
        // Between 0 and 0.1 within length.
        {2, "0.05", true, "0.0"},
        {0, "0.0", true, nullptr},
        // Without the focus only the length rule runs.
        {2, "10", false, nullptr},
        {7, "1000.0", false, "105.7"},
        {5, "-1.234", false, "0.0"},
        {2, "0.05", false, nullptr},
    };
    for (const auto& c : cases) {
        const auto corrected = CorrectAdjustText(c.element, c.text, c.focused);
        if (c.corrected == nullptr) {
            EXPECT_FALSE(corrected) << c.element << " '" << c.text << "' -> " << corrected.value_or("");
        } else {
            EXPECT_EQ(corrected.value_or("(stands)"), c.corrected) << c.element << " '" << c.text << "'";
        }
    }
    // Every text the correction gives passes it unchanged.
    for (int element = 0; element < kAdjustRowCount; ++element) {
        for (const char* text : {"-10", "10", "0.0", "9.9", "105.7"}) {
            if (const auto corrected = CorrectAdjustText(element, text, true)) {
                EXPECT_FALSE(CorrectAdjustText(element, *corrected, true)) << element << " " << *corrected;
            }
        }
    }
}

TEST(AdjustText, UpDownRangesAndArrowTexts) {
    EXPECT_EQ(AdjustSpinRangeOf(0).lower, -10);
    EXPECT_EQ(AdjustSpinRangeOf(1).upper, 10);
    for (int element = 2; element <= 6; ++element) {
        EXPECT_EQ(AdjustSpinRangeOf(element).lower, 0);
        EXPECT_EQ(AdjustSpinRangeOf(element).upper, 99);
    }
    EXPECT_EQ(AdjustSpinRangeOf(7).upper, 1057);
    EXPECT_EQ(AdjustSpinText(0), "0.0");
    EXPECT_EQ(AdjustSpinText(35), "3.5");
    EXPECT_EQ(AdjustSpinText(1057), "105.7");
}

TEST(AdjustText, ArrowsStepOnFromTheTypedDistanceInTenthsOfAMillimetre) {
    const std::pair<const char*, std::optional<int>> cases[] = {
        {"5", 50},
        {"5.", 50},
        {"5.7", 57},
        {".5", 5},
        {"0.05", 0},
        {"105.7", 1057},
        {" 12", 120},
        {"-3", -30},
        {"", std::nullopt},
        {"abc", std::nullopt},
        {"x5", std::nullopt},
    };
    for (const auto& [text, start] : cases) {
        EXPECT_EQ(AdjustSpinStart(text), start) << text;
    }
}

}  // namespace
