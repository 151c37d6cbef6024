// SPDX-License-Identifier: Apache-2.0
// The three records in and out of a settings file, through the panel's own
// settings image, so that a file written here is the panel's format byte for
// byte and a file the panel saved reads here.
#pragma once

#include "printer_records.h"

#include <filesystem>
#include <optional>
#include <string>

namespace tgctl {

struct FileRead {
    std::optional<tgclient::PrinterRecords> records;
    std::string error;  // why the file cannot be used; empty on success
};

FileRead readSettingsFile(const std::filesystem::path& file);

// Writes the records as a 220-byte settings file; returns an error text, or
// an empty one on success. A failed write leaves no half-written file.
std::string writeSettingsFile(const std::filesystem::path& file, const tgclient::PrinterRecords& records);

}  // namespace tgctl
