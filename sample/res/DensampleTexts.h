// SPDX-License-Identifier: Apache-2.0
// DensampleTexts.h - densample's name, messages and menu entry.
#pragma once

#include <string_view>

// The program's name: the caption of its message boxes.
inline constexpr std::string_view kProgramName = "densample";

inline constexpr std::string_view kMsgLibraryMissing = "TGLINK.dllのオープンに失敗しました。";
inline constexpr std::string_view kMsgReadFailed = "印刷濃度微調値取得エラー";
inline constexpr std::string_view kMsgSetFailed = "印刷濃度微調値設定エラー";

// The entry that opens the about box.
inline constexpr std::string_view kAboutEntry = "densample のﾊﾞｰｼﾞｮﾝ情報(&A)...";
