// SPDX-License-Identifier: Apache-2.0
// SendRecords.h - the records one send takes from the settings image, and
// how they are proved against what the printer reads back.
#pragma once

#include "SettingsImage.h"

#include <optional>

struct SendRecords {
    std::optional<SettingsImage::ParamRecord> param;
    std::optional<SettingsImage::AdjustRecord> adjust;
    std::optional<SettingsImage::AddressRecord> address;
};

// The send choices that send something.
enum SendChoice : int {
    kSendParam = 0,
    kSendAdjust = 1,
    kSendAddress = 2,
    kSendAll = 3,
};

// The records of a choice: 0 the parameters, 1 the adjustments, 2 the
// address record, 3 all three; any other choice takes none.
SendRecords RecordsOfChoice(const SettingsImage& image, int choice);

// The printer's DIP switches are not set by a send: the switch states read
// back (PrinterParam elements 0 to 9) replace those of a sent parameter
// record, so they never fail the comparison and the reference then holds the
// printer's own states.
void TakeDipSwitchStates(SendRecords& sent, const SettingsImage::ParamRecord& readBack);

// True when every record sent equals the one read back, element by element.
bool MatchesReadBack(const SendRecords& sent, const SettingsImage::ParamRecord& param,
                     const SettingsImage::AdjustRecord& adjust, const SettingsImage::AddressRecord& address);

// Writes each record sent into its place in image.
void StoreSentRecords(const SendRecords& sent, SettingsImage& image);
