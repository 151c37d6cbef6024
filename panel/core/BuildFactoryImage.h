// SPDX-License-Identifier: Apache-2.0
// BuildFactoryImage.h - the printer's factory settings.
#pragma once

#include "SettingsImage.h"

#include <cstdint>

// The socket port a printer listens on as delivered.
inline constexpr std::int32_t kFactoryPrinterPort = 12000;

// Writes the factory settings into image in place: header and tags, every
// operating parameter at its first choice (0), every adjustment 0, address,
// mask and gateway 0.0.0.0, DHCP/BOOTP and RARP enabled (0), port 12000.
// The DIP switch states (PrinterParam elements 0 to 9) and the filler bytes
// keep what the image held.
void BuildFactoryImage(SettingsImage& image);
