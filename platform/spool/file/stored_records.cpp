// SPDX-License-Identifier: Apache-2.0
#include "stored_records.h"

#include <limits>

namespace spool {

// The field keys written here are the ones decodePort looks up; renaming a key on one side makes
// stored ports unreadable.
FieldRecord encodePort(const PortDefinition& port) {
    FieldRecord record;
    record.set("name", port.name);
    record.set("description", port.description);
    record.set("target", port.target);
    return record;
}

std::optional<PortDefinition> decodePort(const FieldRecord& record) {
    auto name = record.get("name");
    auto description = record.get("description");
    auto target = record.get("target");
    // A record lacking any of the three fields is refused, not filled with empty strings.
    if (!name || !description || !target)
        return std::nullopt;
    return PortDefinition{*name, *description, *target};
}

// Keys differ from member names ("server", "port", "resolution"), and decodePrinter must use the
// same ones; numbers go through setNumber, strings through set.
FieldRecord encodePrinter(const PrinterDefinition& printer) {
    FieldRecord record;
    record.set("name", printer.name);
    record.set("server", printer.serverName);
    record.set("driver", printer.driverName);
    record.set("port", printer.portName);
    record.setNumber("attributes", printer.attributes);
    record.setNumber("status", printer.status);
    record.setNumber("resolution", printer.yResolution);
    return record;
}

std::optional<PrinterDefinition> decodePrinter(const FieldRecord& record) {
    // Held as int64 so the full unsigned 32-bit range can be the upper bound given to getNumber.
    constexpr std::int64_t kWordMax = std::numeric_limits<std::uint32_t>::max();
    auto name = record.get("name");
    auto server = record.get("server");
    auto driver = record.get("driver");
    auto port = record.get("port");
    auto attributes = record.getNumber("attributes", 0, kWordMax);
    auto status = record.getNumber("status", 0, kWordMax);
    // Bounded to the int16 range: a stored 40000 is out of range, so the record is refused and the
    // cast below never wraps.
    auto resolution = record.getNumber("resolution", std::numeric_limits<std::int16_t>::min(),
                                       std::numeric_limits<std::int16_t>::max());
    if (!name || !server || !driver || !port || !attributes || !status || !resolution) {
        return std::nullopt;
    }
    PrinterDefinition printer;
    printer.name = *name;
    printer.serverName = *server;
    printer.driverName = *driver;
    printer.portName = *port;
    // The casts are lossless because every number was range-checked above.
    printer.attributes = static_cast<std::uint32_t>(*attributes);
    printer.status = static_cast<std::uint32_t>(*status);
    printer.yResolution = static_cast<std::int16_t>(*resolution);
    return printer;
}

FieldRecord encodeJob(const JobRecord& job) {
    FieldRecord record;
    record.set("printer", job.printerName);
    record.set("document", job.documentName);
    // The state is stored as free text, so any value round-trips unchanged.
    record.set("state", job.state);
    return record;
}

std::optional<JobRecord> decodeJob(const FieldRecord& record) {
    auto printer = record.get("printer");
    auto document = record.get("document");
    auto state = record.get("state");
    if (!printer || !document || !state)
        return std::nullopt;
    return JobRecord{*printer, *document, *state};
}

FieldRecord encodeDataValue(const DataValueRecord& value) {
    FieldRecord record;
    record.set("printer", value.printerName);
    record.set("value", value.valueName);
    // The raw bytes become a string field byte for byte, and decodeDataValue copies them back into
    // a vector.
    record.set("bytes", std::string(value.bytes.begin(), value.bytes.end()));
    return record;
}

std::optional<DataValueRecord> decodeDataValue(const FieldRecord& record) {
    auto printer = record.get("printer");
    auto valueName = record.get("value");
    auto bytes = record.get("bytes");
    if (!printer || !valueName || !bytes)
        return std::nullopt;
    // Each string byte is turned back into one uint8_t, so the vector's length equals the stored
    // field's length.
    return DataValueRecord{*printer, *valueName, std::vector<std::uint8_t>(bytes->begin(), bytes->end())};
}

}  // namespace spool
