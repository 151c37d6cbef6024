// SPDX-License-Identifier: Apache-2.0
// PanelMessages.h - the remote panel's message texts and their box title.
#pragma once

#include <string_view>

// Title of every message box of the remote panel.
inline constexpr std::string_view kMsgTitle = "リモートパネル";

// Printer selection.
inline constexpr std::string_view kMsgNoPrinter =
    "使用可能なプリンタがありませんでした。プリンタドライバを確認してからやり直してください。\n"
    "\n"
    "リモートパネルを終了します。";
inline constexpr std::string_view kMsgNoPrinterSelected =
    "プリンタが選択されていません。\nプリンタを選択してください。";
inline constexpr std::string_view kMsgUnsupportedPort =
    "指定されたプリンタポートは、対象外です。\n別のプリンタを選択してください。";
inline constexpr std::string_view kMsgFileOnlyPrinter =
    "接続先がFILEのため設定値を送受信できません。\nプリンタ設定を確認してやり直してください。\n"
    "\n"
    "リモートパネルを終了します。";
inline constexpr std::string_view kMsgFilePrinter =
    "接続先がFILEのため設定値を送受信できません。\n"
    "プリンタ設定を変更するか、他のプリンタに変更してください。";

// Network address store.
inline constexpr std::string_view kMsgNoAddressStore = "前回設定ファイルがない、または、開くことができない。";
inline constexpr std::string_view kMsgPortOutOfRange =
    "ソケット通信ポート番号が範囲外です。\n設定範囲( 10000 ～ 65535 )";
inline constexpr std::string_view kMsgAddressStoreNotSaved =
    "IPアドレス設定ファイルを保存できませんでした。\n"
    "管理者権限がないか、フォルダアクセスが禁止されています。";

// Network settings page: the port the printer is to listen on.
inline constexpr std::string_view kMsgPrinterPortOutOfRange =
    "ソケット通信ポート番号が範囲外です。\n設定範囲( 10000 ～ 65525 )";

// Test print.
inline constexpr std::string_view kMsgTestPrintConfirm =
    "テスト印刷を行います。\n装置に添付のテスト用ラベルをセットしてください。";

// Settings file.
inline constexpr std::string_view kMsgDiscardChanges =
    "設定が変更されています。\nコマンドを続行すると設定の変更は破棄されます。";
inline constexpr std::string_view kMsgNotSettingsFile = "このファイルは設定ファイルではありません。";
inline constexpr std::string_view kMsgSettingsFileWriteFailed = "設定ファイルの書き込みに失敗しました。";
inline constexpr std::string_view kMsgSettingsFileReadFailed = "設定ファイルの読み込みに失敗しました。";
inline constexpr std::string_view kMsgSettingsFileTooShort =
    "設定ファイルが途中で切れています。\n設定値は変更されませんでした。";
