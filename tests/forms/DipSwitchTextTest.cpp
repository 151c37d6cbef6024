// SPDX-License-Identifier: Apache-2.0
// The seven DIP switch lines: every state of each switch or pair, unknown
// states, exact spacing and CR LF.
#include "DipSwitchText.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Splits the text at each CR LF and checks that nothing follows the last one. For "a\r\nb\r\n",
// end is 1, so "a" is pushed and start becomes 3; the next find from 3 gives 4, so "b" is pushed
// and start becomes 6; then find returns npos and start equals the size, 6. Text without a final
// CR LF leaves start short of the size and fails the check.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end = text.find("\r\n"); end != std::string::npos; end = text.find("\r\n", start)) {
        lines.push_back(text.substr(start, end - start));
        start = end + 2;
    }
    EXPECT_EQ(start, text.size()) << "the text ends with CR LF";
    return lines;
}

// Takes switch numbers counted from 1, so {{2, 1}} sets element 1. Every switch not named stays 0,
// as the braces value-initialise the states. Numbers must run from 1 to the number of states.
DipSwitchStates With(std::initializer_list<std::pair<int, std::int32_t>> switches) {
    DipSwitchStates states{};
    for (const auto& [number, state] : switches) {
        states[static_cast<std::size_t>(number - 1)] = state;
    }
    return states;
}

// The first line has no space after its text, while the other six each end in one space; the
// comparison is exact, so that spacing is part of what is checked.
TEST(DipSwitchText, AllOffGivesTheOffLines) {
    EXPECT_EQ(DipSwitchText(DipSwitchStates{}),
              "DIPSW   1 - 2 : モード１\r\n"
              "DIPSW   3 - 4 : 連続印刷モード \r\n"
              "DIPSW   5      : 感熱式印刷 \r\n"
              "DIPSW   6 - 7 : センサー無視 \r\n"
              "DIPSW   8      : プリンタドライバ設定有効 \r\n"
              "DIPSW   9      : リモートパネル設定有効 \r\n"
              "DIPSW  10      : オプションボード接続時オプション接続有効 \r\n");
}

// Each case gives the line index, 0 to 6, and the whole line without its CR LF. A pair is known
// only when both of its switches are 0 or 1. A 2, 3 or -1 in either switch gives the 不明 line, even
// when the other switch is a valid 1.
TEST(DipSwitchText, EachStateOfEachGroupHasItsLine) {
    struct Case {
        std::size_t line;
        DipSwitchStates states;
        const char* text;
    };
    const Case cases[] = {
        {0, With({{2, 1}}), "DIPSW   1 - 2 : モード２"},
        {0, With({{1, 1}}), "DIPSW   1 - 2 : 未使用"},
        {0, With({{1, 1}, {2, 1}}), "DIPSW   1 - 2 : モード３"},
        {0, With({{2, 2}}), "DIPSW   1 - 2 : 不明 "},
        {0, With({{1, 1}, {2, -1}}), "DIPSW   1 - 2 : 不明 "},
        {0, With({{1, 2}, {2, 1}}), "DIPSW   1 - 2 : 不明 "},
        {1, With({{4, 1}}), "DIPSW   3 - 4 : ハクリ印刷モード "},
        {1, With({{3, 1}}), "DIPSW   3 - 4 : ハクリ印刷モード "},
        {1, With({{3, 1}, {4, 1}}), "DIPSW   3 - 4 : カット印刷モード "},
        {1, With({{3, 3}}), "DIPSW   3 - 4 : 不明 "},
        {2, With({{5, 1}}), "DIPSW   5      : 熱転写式印刷 "},
        {2, With({{5, 3}}), "DIPSW   5      : 不明 "},
        {3, With({{7, 1}}), "DIPSW   6 - 7 : 透過センサー "},
        {3, With({{6, 1}}), "DIPSW   6 - 7 : 反射センサー "},
        {3, With({{6, 1}, {7, 1}}), "DIPSW   6 - 7 : センサー無視 "},
        {3, With({{7, 3}}), "DIPSW   6 - 7 : 不明 "},
        {4, With({{8, 1}}), "DIPSW   8      : プリンタドライバ設定無効 "},
        {4, With({{8, -1}}), "DIPSW   8      : 不明 "},
        {5, With({{9, 1}}), "DIPSW   9      : 操作盤ボリューム設定有効 "},
        {5, With({{9, 2}}), "DIPSW   9      : 不明 "},
        {6, With({{10, 1}}), "DIPSW  10      : 本体USB接続有効 "},
        {6, With({{10, 3}}), "DIPSW  10      : 不明 "},
    };
    for (const auto& c : cases) {
        const std::vector<std::string> lines = Lines(DipSwitchText(c.states));
        // Asserting the count first stops the case before lines[c.line] could index past a short
        // vector.
        ASSERT_EQ(lines.size(), 7u);
        EXPECT_EQ(lines[c.line], c.text);
    }
}

TEST(DipSwitchText, AllUnknownGivesSevenUnclearLines) {
    DipSwitchStates states;
    // A 3 in every switch makes every group unknown, single switches and pairs alike.
    states.fill(3);
    const std::vector<std::string> lines = Lines(DipSwitchText(states));
    ASSERT_EQ(lines.size(), 7u);
    for (const std::string& line : lines) {
        // The suffix length is taken from the std::string, so it counts the UTF-8 bytes of ": 不明 "
        // and not its characters.
        EXPECT_EQ(line.substr(line.size() - std::string(": 不明 ").size()), ": 不明 ") << line;
    }
}

}  // namespace
