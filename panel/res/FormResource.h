// SPDX-License-Identifier: Apache-2.0
// FormResource.h - numeric identifiers of the settings forms' dialog
// templates, controls and bitmaps. Control identifiers repeat between pages
// with different meanings; they are unique within one page only.
#pragma once

// Parameter settings 1 (CForm_Param).
inline constexpr int IDD_FORM_PARAM = 101;
inline constexpr int IDC_WIRE_BREAK_YES = 1069;
inline constexpr int IDC_PAPER_CHECK_YES = 1020;
inline constexpr int IDC_BUZZER_ON = 1070;
inline constexpr int IDC_COVER_STOP_KEEP = 1076;
inline constexpr int IDC_CUTTER_FULL = 1072;
inline constexpr int IDC_TOP_ALIGN_ENABLED = 1071;
inline constexpr int IDC_THIN_PAPER_DISABLED = 1297;
inline constexpr int IDC_THIN_PAPER_ENABLED = 1298;
inline constexpr int IDC_PRINT_DIRECTION_COMMAND = 1079;
inline constexpr int IDC_MIRROR_COMMAND = 1080;
inline constexpr int IDC_BACK_FEED_4IPS = 1075;
inline constexpr int IDC_BACK_FEED_2IPS = 1027;
inline constexpr int IDC_BACK_FEED_3IPS = 1035;

// Parameter settings 2 (CForm_Param2).
inline constexpr int IDD_FORM_PARAM2 = 219;
inline constexpr int IDC_BLACK_MARK_UPPER = 1299;
inline constexpr int IDC_ZERO_SLASH_NO = 1300;
inline constexpr int IDC_STARTUP_ONLINE = 1301;
inline constexpr int IDC_FEED_SWITCH_OFF = 1304;
inline constexpr int IDC_AUTO_CUT_FEED_ENABLED = 1302;
inline constexpr int IDC_AUTO_CUT_FEED_DISABLED = 1310;
inline constexpr int IDC_RETURN_TIME_UNLIMITED = 1078;
inline constexpr int IDC_RETURN_TIME_8S = 1298;
inline constexpr int IDC_RETURN_TIME_15S = 1309;
inline constexpr int IDC_ACK_WIDTH_SHORT = 1303;
inline constexpr int IDC_INPUT_PRIME_DISABLED = 1306;
inline constexpr int IDC_STATUS_SEND_DISABLED = 1305;

// Fine adjustment settings (CForm_Set): per row the edit, its up-down and,
// for the position rows, the direction box.
inline constexpr int IDD_FORM_ADJUST = 205;
inline constexpr int IDC_ADJUST_EDIT[8] = {1065, 1070, 1243, 1062, 1063, 1064, 1066, 1067};
inline constexpr int IDC_ADJUST_SPIN[8] = {1059, 1071, 1244, 1056, 1057, 1058, 1060, 1061};
// Direction boxes of elements 2 to 7.
inline constexpr int IDC_ADJUST_DIRECTION[6] = {1074, 1075, 1076, 1077, 1078, 1079};

// IP address settings (CForm_IP).
inline constexpr int IDD_FORM_IP = 206;
inline constexpr int IDC_DHCP_BOOTP_ENABLED = 1264;
inline constexpr int IDC_DHCP_BOOTP_DISABLED = 1019;
inline constexpr int IDC_RARP_ENABLED = 1265;
inline constexpr int IDC_RARP_DISABLED = 1020;
inline constexpr int IDC_FORM_IP_ADDRESS = 1256;
inline constexpr int IDC_FORM_SUBNET_MASK = 1258;
inline constexpr int IDC_FORM_GATEWAY = 1259;
inline constexpr int IDC_FORM_PORT = 1262;

// DIP switch state display (CForm_DIPSW).
inline constexpr int IDD_FORM_DIPSW = 207;
inline constexpr int IDC_DIPSW_PICTURE = 1294;
inline constexpr int IDC_DIPSW_TEXT = 1266;
inline constexpr int IDB_DIPSW_BACKGROUND = 214;
inline constexpr int IDB_DIPSW_ON = 215;
inline constexpr int IDB_DIPSW_OFF = 216;
