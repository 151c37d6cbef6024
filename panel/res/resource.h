// SPDX-License-Identifier: Apache-2.0
// resource.h - numeric identifiers of the remote panel's dialog templates and
// controls.
#pragma once

// Printer selection.
inline constexpr int IDD_SELECT_PRINTER = 152;
inline constexpr int IDC_PRINTER_LIST = 1069;

// Network address of the chosen printer.
inline constexpr int IDD_NET_ADDRESS = 217;
inline constexpr int IDC_NET_IP_ADDRESS = 1295;
inline constexpr int IDC_NET_PORT_NUMBER = 1266;

// Choice of the settings to send to the printer; the radio group in
// template order (choice 0 to 5).
inline constexpr int IDD_SEND_SELECT = 189;
inline constexpr int IDC_SEND_PARAM = 1248;
inline constexpr int IDC_SEND_ADJUST = 1043;
inline constexpr int IDC_SEND_ADDRESS = 1252;
inline constexpr int IDC_SEND_ALL = 1253;
inline constexpr int IDC_SEND_RFID = 1250;
inline constexpr int IDC_SEND_EVERY_SETTING = 1251;

// The printer could not be read.
inline constexpr int IDD_READ_FAIL = 218;
inline constexpr int IDI_READ_FAIL = 220;
inline constexpr int IDC_READ_FAIL_QUIT = 1296;
