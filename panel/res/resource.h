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
