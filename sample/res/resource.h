// SPDX-License-Identifier: Apache-2.0
// resource.h - numeric identifiers of densample's dialog templates, controls
// and icon.
#pragma once

// The about box.
inline constexpr int IDD_ABOUTBOX = 100;

// The main window.
inline constexpr int IDD_DENSAMPLE_DIALOG = 102;
inline constexpr int IDC_DENSITY = 1001;
inline constexpr int IDC_DENSITY_SPIN = 1002;
inline constexpr int IDC_SEND = 1003;

// The program's icon.
inline constexpr int IDR_MAINFRAME = 128;
