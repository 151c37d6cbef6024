// SPDX-License-Identifier: Apache-2.0
// TransferMessages.h - the message texts of the transfers with the printer.
#pragma once

#include <string_view>

inline constexpr std::string_view kMsgLibraryMissing = "DLLのオープンに失敗しました。";

// Send.
inline constexpr std::string_view kMsgAskAddressChange =
    "IPアドレスが変更されます。\n設定値を送信してもよろしいですか？";
inline constexpr std::string_view kMsgSendFailed =
    "送信に失敗しました。\n接続を確認して再度送信してください。";
inline constexpr std::string_view kMsgReadBackFailed = "設定データ取得に失敗しました。";
inline constexpr std::string_view kMsgVerifyFailed = "データセットに失敗しました。";
inline constexpr std::string_view kMsgResetFailed = "リセット送信に失敗しました。";
// The four success texts name, in parentheses and in the same order, the four visible radio
// choices of SendSelectTemplate: IDC_SEND_PARAM, IDC_SEND_ADJUST, IDC_SEND_ADDRESS and
// IDC_SEND_ALL.
inline constexpr std::string_view kMsgSentParam = "（パラメータ設定値）\nプリンタに設定値を送信しました。";
inline constexpr std::string_view kMsgSentAdjust = "（微調整設定値）\nプリンタに設定値を送信しました。";
inline constexpr std::string_view kMsgSentAddress = "（IPアドレス設定値）\nプリンタに設定値を送信しました。";
inline constexpr std::string_view kMsgSentAll = "（一括送信）\nプリンタに設定値を送信しました。";

// Read.
inline constexpr std::string_view kMsgAskRead =
    "プリンタ設定値を読み込みます。\n設定値が変更されている場合は破棄されます。";
inline constexpr std::string_view kMsgShowingFactory = "工場出荷設定値を表示します。";
// Same text as the closing line of kMsgNoPrinter and kMsgFileOnlyPrinter in PanelMessages.h.
inline constexpr std::string_view kMsgQuitting = "リモートパネルを終了します。";
inline constexpr std::string_view kMsgReadDone = "プリンタから設定値を読み込みました。";

// Factory settings.
inline constexpr std::string_view kMsgAskFactory =
    "現在の設定値は破棄されます、\n工場出荷設定値に変更しますか？";
inline constexpr std::string_view kMsgFactoryShown = "工場出荷設定値を表示しました。";
