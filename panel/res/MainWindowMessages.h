// SPDX-License-Identifier: Apache-2.0
// MainWindowMessages.h - the texts of the main window: its status bar, the
// questions of the printer switch and the exit command, the help command's
// message and the refusal of a guest account.
#pragma once

#include <string_view>

// Status bar parts; %s is the printer's name and its connection.
inline constexpr std::string_view kStatusPrinterName = "プリンタ名： %s";
inline constexpr std::string_view kStatusConnection = "接続先： %s";

// Printer switch, once start-up has finished.
inline constexpr std::string_view kMsgSendBeforeSwitch =
    "設定値が変更されています。\nプリンタを切り替える前に、設定値をプリンタへ送信しますか？";
inline constexpr std::string_view kMsgSaveBeforeSwitch =
    "設定値が変更されています。\nプリンタを切り替える前に、設定ファイルへ保存しますか？";

// Exit.
inline constexpr std::string_view kMsgSendBeforeExit =
    "リモートパネルを終了する前に、設定値をプリンタへ送信しますか？";
inline constexpr std::string_view kMsgSaveBeforeExit =
    "リモートパネルを終了する前に、設定ファイルへ保存しますか？";

// Help.
inline constexpr std::string_view kMsgHelpMissing = "ヘルプファイルが見つかりません。";

// Start-up: a guest account.
inline constexpr std::string_view kMsgNoRight = "使用する権限がありません。管理者の権限で実行してください。";
