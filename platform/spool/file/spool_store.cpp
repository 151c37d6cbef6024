// SPDX-License-Identifier: Apache-2.0
#include "spool_store.h"

#include "sha256.h"

#include <algorithm>
#include <cerrno>
#include <charconv>

namespace spool {
namespace {

// Job numbers tried when the counter hands out one that is still queued.
constexpr int kJobNumberAttempts = 64;

// Any name maps to a fixed 64-digit key; findPort and findPrinter still compare the stored name,
// so a key holding another name reads as ENOENT.
std::string nameKey(std::string_view name) {
    return sha256Hex(name);
}

// The length prefix keeps pairs apart: "ab" with "c" joins to "2:abc", "a" with "bc" to "1:abc",
// so they hash to different keys.
std::string dataValueKey(std::string_view printerName, std::string_view valueName) {
    std::string joined = std::to_string(printerName.size());
    joined += ':';
    joined += printerName;
    joined += valueName;
    return sha256Hex(joined);
}

// Plain decimal without padding: job 42 has key "42".
std::string jobKey(std::uint32_t jobId) {
    return std::to_string(jobId);
}

// The whole key must parse and be non-zero: "12x", "0" and values above UINT32_MAX are refused, so
// stray files in the jobs folder are never taken as jobs.
std::optional<std::uint32_t> parseJobKey(std::string_view key) {
    std::uint32_t jobId = 0;
    auto [stop, error] = std::from_chars(key.data(), key.data() + key.size(), jobId);
    if (error != std::errc{} || stop != key.data() + key.size() || jobId == 0)
        return std::nullopt;
    return jobId;
}

template <typename Item>
void sortByName(std::vector<Item>& items) {
    std::sort(items.begin(), items.end(), [](const Item& a, const Item& b) { return a.name < b.name; });
}

}  // namespace

SpoolStore::SpoolStore(SpoolRoot root) : m_root(std::move(root)) {}

// Read, then field decode, then typed decode; either decode failing gives EBADMSG. `out` is
// assigned only on success, but `version` is filled whenever the read succeeds.
template <typename Decoded, typename Decoder>
int SpoolStore::readRecord(EntryFolder folder, std::string_view key, Decoder decoder, Decoded& out,
                           EntryVersion* version) const {
    std::string bytes;
    if (int result = m_root.readEntry(folder, key, bytes, version))
        return result;
    const auto record = FieldRecord::decode(bytes);
    if (!record)
        return EBADMSG;
    auto decoded = decoder(*record);
    if (!decoded)
        return EBADMSG;
    out = std::move(*decoded);
    return 0;
}

// One bad entry never stops the listing: each failure goes to `refused` when given, and ENOENT is
// skipped because the entry was removed between listing and reading. Only a listing failure is
// returned.
template <typename Decoded, typename Decoder, typename Take>
int SpoolStore::forEachRecord(EntryFolder folder, Decoder decoder, std::vector<RefusedEntry>* refused,
                              Take take) const {
    std::vector<std::string> keys;
    if (int result = m_root.listEntries(folder, keys))
        return result;
    for (const auto& key : keys) {
        Decoded decoded;
        const int result = readRecord(folder, key, decoder, decoded);
        if (result == 0)
            take(key, std::move(decoded));
        else if (result != ENOENT && refused)  // an entry removed meanwhile is no refusal
            refused->push_back(RefusedEntry{SpoolRoot::entryName(folder, key), result});
    }
    return 0;
}

int SpoolStore::findPort(std::string_view name, PortDefinition& port) const {
    if (int result = readRecord(EntryFolder::Ports, nameKey(name), decodePort, port))
        return result;
    return port.name == name ? 0 : ENOENT;
}

// createEntry refuses an existing entry, so adding a port whose name is taken gives EEXIST.
int SpoolStore::addPort(const PortDefinition& port) const {
    return m_root.createEntry(EntryFolder::Ports, nameKey(port.name), encodePort(port).encode());
}

// A port that some listed printer still names is refused with EBUSY.
int SpoolStore::removePort(std::string_view name) const {
    PortDefinition port;
    if (int result = findPort(name, port))
        return result;
    std::vector<PrinterDefinition> printers;
    if (int result = listPrinters(printers))
        return result;
    if (std::any_of(printers.begin(), printers.end(),
                    [&](const PrinterDefinition& printer) { return printer.portName == name; })) {
        return EBUSY;
    }
    return m_root.removeEntry(EntryFolder::Ports, nameKey(name));
}

int SpoolStore::listPorts(std::vector<PortDefinition>& ports, std::vector<RefusedEntry>* refused) const {
    ports.clear();
    const int result = forEachRecord<PortDefinition>(
        EntryFolder::Ports, decodePort, refused,
        [&](const std::string&, PortDefinition port) { ports.push_back(std::move(port)); });
    sortByName(ports);
    return result;
}

int SpoolStore::findPrinter(std::string_view name, PrinterDefinition& printer, EntryVersion* version) const {
    if (int result = readRecord(EntryFolder::Printers, nameKey(name), decodePrinter, printer, version))
        return result;
    return printer.name == name ? 0 : ENOENT;
}

int SpoolStore::printerVersion(std::string_view name, EntryVersion& version) const {
    return m_root.entryVersion(EntryFolder::Printers, nameKey(name), version);
}

// The printer's port must exist first; a missing port gives findPort's error and nothing is
// written.
int SpoolStore::addPrinter(const PrinterDefinition& printer) const {
    PortDefinition port;
    if (int result = findPort(printer.portName, port))
        return result;
    return m_root.createEntry(EntryFolder::Printers, nameKey(printer.name), encodePrinter(printer).encode());
}

// The printer entry goes first and its failure is returned; afterwards its jobs, data values and
// replies are removed with results ignored, and 0 is returned once the printer itself is gone.
int SpoolStore::removePrinter(std::string_view name) const {
    PrinterDefinition printer;
    if (int result = findPrinter(name, printer))
        return result;
    if (int result = m_root.removeEntry(EntryFolder::Printers, nameKey(name)))
        return result;

    std::vector<std::pair<std::uint32_t, JobRecord>> jobs;
    listJobs(jobs);
    for (const auto& [jobId, job] : jobs) {
        if (job.printerName == name)
            removeJob(jobId);
    }
    forEachRecord<DataValueRecord>(EntryFolder::Data, decodeDataValue, nullptr,
                                   [&](const std::string& key, const DataValueRecord& value) {
                                       if (value.printerName == name)
                                           m_root.removeEntry(EntryFolder::Data, key);
                                   });
    forEachRecord<DataValueRecord>(EntryFolder::Replies, decodeDataValue, nullptr,
                                   [&](const std::string& key, const DataValueRecord& reply) {
                                       if (reply.printerName == name)
                                           m_root.removeEntry(EntryFolder::Replies, key);
                                   });
    return 0;
}

int SpoolStore::listPrinters(std::vector<PrinterDefinition>& printers,
                             std::vector<RefusedEntry>* refused) const {
    printers.clear();
    const int result = forEachRecord<PrinterDefinition>(
        EntryFolder::Printers, decodePrinter, refused,
        [&](const std::string&, PrinterDefinition printer) { printers.push_back(std::move(printer)); });
    sortByName(printers);
    return result;
}

// After wrapping, the counter can hand out a number whose job entry still exists; createEntry then
// gives EEXIST and the next number is tried, up to kJobNumberAttempts times before EAGAIN. The
// record is encoded once for all attempts.
int SpoolStore::addJob(const JobRecord& job, std::uint32_t& jobId) const {
    const std::string bytes = encodeJob(job).encode();
    for (int attempt = 0; attempt < kJobNumberAttempts; ++attempt) {
        if (int result = m_root.nextJobNumber(jobId))
            return result;
        const int result = m_root.createEntry(EntryFolder::Jobs, jobKey(jobId), bytes);
        if (result != EEXIST)
            return result;
    }
    return EAGAIN;
}

int SpoolStore::findJob(std::uint32_t jobId, JobRecord& job) const {
    return readRecord(EntryFolder::Jobs, jobKey(jobId), decodeJob, job);
}

// writeEntry replaces the whole record, and creates it when the job entry is missing.
int SpoolStore::updateJob(std::uint32_t jobId, const JobRecord& job) const {
    return m_root.writeEntry(EntryFolder::Jobs, jobKey(jobId), encodeJob(job).encode());
}

int SpoolStore::removeJob(std::uint32_t jobId) const {
    return m_root.removeEntry(EntryFolder::Jobs, jobKey(jobId));
}

// Entries whose keys are not job numbers are dropped without a refusal; the rest are sorted by job
// number.
int SpoolStore::listJobs(std::vector<std::pair<std::uint32_t, JobRecord>>& jobs,
                         std::vector<RefusedEntry>* refused) const {
    jobs.clear();
    const int result = forEachRecord<JobRecord>(EntryFolder::Jobs, decodeJob, refused,
                                                [&](const std::string& key, JobRecord job) {
                                                    if (const auto jobId = parseJobKey(key))
                                                        jobs.emplace_back(*jobId, std::move(job));
                                                });
    std::sort(jobs.begin(), jobs.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    return result;
}

// The stored printer and value names must match the ones asked for, else ENOENT, so a key holding
// another pair is never returned.
int SpoolStore::readDataValue(std::string_view printerName, std::string_view valueName,
                              std::vector<std::uint8_t>& bytes) const {
    DataValueRecord value;
    if (int result =
            readRecord(EntryFolder::Data, dataValueKey(printerName, valueName), decodeDataValue, value)) {
        return result;
    }
    if (value.printerName != printerName || value.valueName != valueName)
        return ENOENT;
    bytes = std::move(value.bytes);
    return 0;
}

int SpoolStore::writeDataValue(const DataValueRecord& value) const {
    return m_root.writeEntry(EntryFolder::Data, dataValueKey(value.printerName, value.valueName),
                             encodeDataValue(value).encode());
}

// A value already missing counts as removed.
int SpoolStore::removeDataValue(std::string_view printerName, std::string_view valueName) const {
    const int result = m_root.removeEntry(EntryFolder::Data, dataValueKey(printerName, valueName));
    return result == ENOENT ? 0 : result;
}

// Replies are keyed by job number only; the stored printer and value names must also match, else
// ENOENT.
int SpoolStore::readReply(std::uint32_t jobId, std::string_view printerName, std::string_view valueName,
                          std::vector<std::uint8_t>& bytes) const {
    DataValueRecord reply;
    if (int result = readRecord(EntryFolder::Replies, jobKey(jobId), decodeDataValue, reply))
        return result;
    if (reply.printerName != printerName || reply.valueName != valueName)
        return ENOENT;
    bytes = std::move(reply.bytes);
    return 0;
}

int SpoolStore::writeReply(std::uint32_t jobId, const DataValueRecord& reply) const {
    return m_root.writeEntry(EntryFolder::Replies, jobKey(jobId), encodeDataValue(reply).encode());
}

int SpoolStore::removeReply(std::uint32_t jobId) const {
    const int result = m_root.removeEntry(EntryFolder::Replies, jobKey(jobId));
    return result == ENOENT ? 0 : result;
}

// Age is judged by each reply file's last write time, through removeEntriesOlderThan.
void SpoolStore::pruneReplies(std::chrono::seconds age) const {
    m_root.removeEntriesOlderThan(EntryFolder::Replies, age);
}

}  // namespace spool
