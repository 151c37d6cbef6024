// SPDX-License-Identifier: Apache-2.0
#include "SendRecords.h"

#include <algorithm>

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
    if (sent.param) {
        std::copy(readBack.begin() + TG_dipSwitch1, readBack.begin() + TG_dipSwitch10 + 1,
                  sent.param->begin() + TG_dipSwitch1);
    }
}

bool MatchesReadBack(const SendRecords& sent, const SettingsImage::ParamRecord& param,
                     const SettingsImage::AdjustRecord& adjust, const SettingsImage::AddressRecord& address) {
    return (!sent.param || *sent.param == param) && (!sent.adjust || *sent.adjust == adjust) &&
           (!sent.address || *sent.address == address);
}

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
