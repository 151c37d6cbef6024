// SPDX-License-Identifier: Apache-2.0
// Text from files and names shown on a terminal: nothing that steers the
// terminal or the reading order gets through, everything else is kept.
#include "display_text.h"

#include <gtest/gtest.h>

#include <string>

namespace tgtext {
namespace {

struct Shown {
    std::string text;
    std::string display;
};

TEST(DisplayText, EscapesControlsBidiAndInvalidBytesAndKeepsTheRest) {
    const Shown cases[] = {
        {"KVT Tagstamper T410", "KVT Tagstamper T410"},
        {"USB の仮想プリンタ ポート", "USB の仮想プリンタ ポート"},
        {"ｶﾀｶﾅ　全角", "ｶﾀｶﾅ　全角"},
        {"\xF0\x9F\x96\xA8 printer", "\xF0\x9F\x96\xA8 printer"},
        {"back\\slash", "back\\\\slash"},
        {"new\nline\ttab\r", "new\\x0Aline\\x09tab\\x0D"},
        {std::string("nul\0cut", 7), "nul\\x00cut"},
        {"\x1b[2J\x7f", "\\x1B[2J\\x7F"},
        // C1 controls written as UTF-8: CSI, OSC, NEL.
        {"\xC2\x9B"
         "31m \xC2\x9D"
         "0;x \xC2\x85",
         "\\u009B31m \\u009D0;x \\u0085"},
        // C1 bytes alone are not UTF-8.
        {"\x9B"
         "31m",
         "\\x9B31m"},
        // Every character that ends a line or paragraph: LF, VT, FF, CR, NEL,
        // the line and paragraph separators; their neighbours U+2027 and
        // U+202F are kept.
        {"a\nb\vc\fd\re\xC2\x85"
         "f",
         "a\\x0Ab\\x0Bc\\x0Cd\\x0De\\u0085f"},
        {"line\xE2\x80\xA8para\xE2\x80\xA9"
         "end",
         "line\\u2028para\\u2029end"},
        {"\xE2\x80\xA7\xE2\x80\xAF", "\xE2\x80\xA7\xE2\x80\xAF"},
        // Bidirectional overrides, embeddings, isolates and marks.
        {"abc\xE2\x80\xAE"
         "fdp.exe",
         "abc\\u202Efdp.exe"},
        {"\xE2\x80\xAA\xE2\x80\xAB\xE2\x80\xAC\xE2\x80\xAD", "\\u202A\\u202B\\u202C\\u202D"},
        {"\xE2\x81\xA6\xE2\x81\xA7\xE2\x81\xA8\xE2\x81\xA9", "\\u2066\\u2067\\u2068\\u2069"},
        {"\xE2\x80\x8E\xE2\x80\x8F\xD8\x9C", "\\u200E\\u200F\\u061C"},
        // Invalid UTF-8: overlong, surrogate, beyond U+10FFFF, cut short, stray continuation.
        {"\xC0\xAF", "\\xC0\\xAF"},
        {"\xED\xA0\x80", "\\xED\\xA0\\x80"},
        {"\xF4\x90\x80\x80", "\\xF4\\x90\\x80\\x80"},
        {"end\xE2\x80", "end\\xE2\\x80"},
        {"\x80x", "\\x80x"},
        {"\xE2\x80\xAEok", "\\u202Eok"},
    };
    for (const auto& shown : cases)
        EXPECT_EQ(displayText(shown.text), shown.display) << shown.display;
}

TEST(ShortPrefix, CutsLongTextAtACharacterBoundary) {
    EXPECT_EQ(shortPrefix("short", 8), "short");
    EXPECT_EQ(shortPrefix("exactly8", 8), "exactly8");
    EXPECT_EQ(shortPrefix(std::string(1 << 20, 'k'), 8), "kkkkkkkk...");
    // "あ" is three bytes: a cut inside it leaves it out whole.
    EXPECT_EQ(shortPrefix("ab"
                          "あいう",
                          4),
              "ab...");
    EXPECT_EQ(shortPrefix("ab"
                          "あいう",
                          5),
              "abあ...");
}

}  // namespace
}  // namespace tgtext
