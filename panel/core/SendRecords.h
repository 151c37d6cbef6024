// SPDX-License-Identifier: Apache-2.0
// SendRecords.h - the records one send takes from the settings image, and
// what the printer's read-back puts into them before they are kept.
#pragma once

#include "SettingsImage.h"
#include "verified_write.h"

// The records of one send; the verified write sets, reads back and compares
// exactly these.
using SendRecords = tgclient::WriteRecords;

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
// record, so that the reference then holds the printer's own states.
void TakeDipSwitchStates(SendRecords& sent, const SettingsImage::ParamRecord& readBack);

// Writes each record sent into its place in image.
void StoreSentRecords(const SendRecords& sent, SettingsImage& image);
