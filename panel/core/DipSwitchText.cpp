// SPDX-License-Identifier: Apache-2.0
#include "DipSwitchText.h"

#include <cstdio>
#include <string_view>

namespace {

// One line per group: one switch, or a pair read as (first, second).
struct SwitchGroup {
    int first;   // switch number, 1 to 10
    int second;  // 0 for a single switch
    // Single switch: OFF, ON. Pair: (OFF, OFF), (OFF, ON), (ON, OFF), (ON, ON).
    std::array<std::string_view, 4> meanings;
};

constexpr std::string_view kUnclear = "不明 ";

constexpr std::array<SwitchGroup, 7> kGroups{{
    {1, 2, {"モード１", "モード２", "未使用", "モード３"}},
    {3, 4, {"連続印刷モード ", "ハクリ印刷モード ", "ハクリ印刷モード ", "カット印刷モード "}},
    {5, 0, {"感熱式印刷 ", "熱転写式印刷 "}},
    {6, 7, {"センサー無視 ", "透過センサー ", "反射センサー ", "センサー無視 "}},
    {8, 0, {"プリンタドライバ設定有効 ", "プリンタドライバ設定無効 "}},
    {9, 0, {"リモートパネル設定有効 ", "操作盤ボリューム設定有効 "}},
    {10, 0, {"オプションボード接続時オプション接続有効 ", "本体USB接続有効 "}},
}};

bool IsKnown(std::int32_t state) {
    return state == kDipSwitchOff || state == kDipSwitchOn;
}

// "DIPSW", the switch number in four columns, then " - n : " for a pair or
// six blanks and ": " for a single switch.
std::string Prefix(const SwitchGroup& group) {
    char prefix[32];
    if (group.second != 0) {
        std::snprintf(prefix, sizeof prefix, "DIPSW%4d - %d : ", group.first, group.second);
    } else {
        std::snprintf(prefix, sizeof prefix, "DIPSW%4d      : ", group.first);
    }
    return prefix;
}

std::string_view Meaning(const SwitchGroup& group, const DipSwitchStates& states) {
    const std::int32_t first = states[static_cast<std::size_t>(group.first - 1)];
    if (group.second == 0) {
        return IsKnown(first) ? group.meanings[static_cast<std::size_t>(first)] : kUnclear;
    }
    const std::int32_t second = states[static_cast<std::size_t>(group.second - 1)];
    if (!IsKnown(first) || !IsKnown(second)) {
        return kUnclear;
    }
    return group.meanings[static_cast<std::size_t>(first * 2 + second)];
}

}  // namespace

std::string DipSwitchText(const DipSwitchStates& states) {
    std::string text;
    for (const SwitchGroup& group : kGroups) {
        text += Prefix(group);
        text += Meaning(group, states);
        text += "\r\n";
    }
    return text;
}
