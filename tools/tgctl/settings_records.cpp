// SPDX-License-Identifier: Apache-2.0
#include "settings_records.h"

#include "SettingsFile.h"
#include "SettingsImage.h"

#include <cstring>

namespace tgctl {

// Maps each reader outcome to either the three records taken from the image or a reason.
// Unreadable, and any outcome not listed, ends as "cannot be read".
FileRead readSettingsFile(const std::filesystem::path& file) {
    SettingsImage image;
    switch (SettingsFile::Read(file, image)) {
        case SettingsFile::ReadResult::Read:
            // The records are copied out of the image in param, adjust, address order, which
            // matches the order of PrinterRecords' fields.
            return {tgclient::PrinterRecords{image.GetParamRecord(), image.GetAdjustRecord(),
                                             image.GetAddressRecord()},
                    {}};
        case SettingsFile::ReadResult::NotSettingsFile:
            return {std::nullopt, "not a settings file (it does not begin with \"KVT Tagstamper T410;\")"};
        case SettingsFile::ReadResult::NotRegularFile:
            return {std::nullopt, "not a regular file"};
        case SettingsFile::ReadResult::TooShort:
            return {std::nullopt, "too short for a settings file (it has fewer than 220 bytes)"};
        case SettingsFile::ReadResult::Unreadable:
            break;
    }
    return {std::nullopt, "cannot be read"};
}

std::string writeSettingsFile(const std::filesystem::path& file, const tgclient::PrinterRecords& records) {
    // The image the panel makes of a printer's answer.
    SettingsImage image;
    // The header and tags go in before the records, so the image holds the whole file layout
    // before it is written.
    image.WriteHeaderAndTags();
    image.SetParamRecord(records.param);
    image.SetAdjustRecord(records.adjust);
    image.SetAddressRecord(records.address);
    // A nonzero result is taken as an errno value and turned into text with strerror.
    const int error = SettingsFile::Write(file, image);
    return error == 0 ? std::string() : std::string("cannot be written: ") + std::strerror(error);
}

}  // namespace tgctl
