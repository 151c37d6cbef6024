// SPDX-License-Identifier: Apache-2.0
// What each file under the spool root holds, as field records: ports,
// printers, queued jobs and printer data values. Decoding refuses a record
// with a missing or out-of-range field.
#pragma once

#include "field_record.h"
#include "spool/admin.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace spool {

struct JobRecord {
    std::string printerName;
    std::string documentName;
    std::string state;  // "spooling", "waiting for reply" or "failed: <reason>"
};

struct DataValueRecord {
    std::string printerName;
    std::string valueName;
    std::vector<std::uint8_t> bytes;
};

FieldRecord encodePort(const PortDefinition& port);
std::optional<PortDefinition> decodePort(const FieldRecord& record);

FieldRecord encodePrinter(const PrinterDefinition& printer);
std::optional<PrinterDefinition> decodePrinter(const FieldRecord& record);

FieldRecord encodeJob(const JobRecord& job);
std::optional<JobRecord> decodeJob(const FieldRecord& record);

FieldRecord encodeDataValue(const DataValueRecord& value);
std::optional<DataValueRecord> decodeDataValue(const FieldRecord& record);

}  // namespace spool
