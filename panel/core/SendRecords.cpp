// SPDX-License-Identifier: Apache-2.0
#include "SendRecords.h"

#include <algorithm>

// Each requested record is copied out of the image by value, so later edits to the image do not
// change what is sent. kSendAll fills all three.
SendRecords RecordsOfChoice(const SettingsImage& image, int choice) {
    SendRecords records;
    if (choice == kSendParam || choice == kSendAll) {
        records.param = image.GetParamRecord();
    }
    if (choice == kSendAdjust || choice == kSendAll) {
        records.adjust = image.GetAdjustRecord();
    }
    if (choice == kSendAddress || choice == kSendAll) {
        records.address = image.GetAddressRecord();
    }
    return records;
}

void TakeDipSwitchStates(SendRecords& sent, const SettingsImage::ParamRecord& readBack) {
    // The range runs TG_dipSwitch1 through TG_dipSwitch10 inclusive, hence the + 1. When no
    // parameter record was sent, the read-back is ignored.
    if (sent.param) {
        std::copy(readBack.begin() + TG_dipSwitch1, readBack.begin() + TG_dipSwitch10 + 1,
                  sent.param->begin() + TG_dipSwitch1);
    }
}

// Records left empty keep what the image held, so a parameter-only send leaves the adjustments and
// address untouched.
void StoreSentRecords(const SendRecords& sent, SettingsImage& image) {
    if (sent.param) {
        image.SetParamRecord(*sent.param);
    }
    if (sent.adjust) {
        image.SetAdjustRecord(*sent.adjust);
    }
    if (sent.address) {
        image.SetAddressRecord(*sent.address);
    }
}
