// SPDX-License-Identifier: Apache-2.0
// Ports, printers, queued jobs and printer data values, kept under one spool
// root. A name is found by the digest of the name; the real name inside the
// file must match, so the store never serves one name's entry for another.
// Calls return 0 or an errno value.
#pragma once

#include "spool/admin.h"
#include "spool_root.h"
#include "stored_records.h"

#include <chrono>
#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

namespace spool {

class SpoolStore {
public:
    explicit SpoolStore(SpoolRoot root);

    const SpoolRoot& root() const { return m_root; }

    int findPort(std::string_view name, PortDefinition& port) const;
    int addPort(const PortDefinition& port) const;
    int removePort(std::string_view name) const;
    int listPorts(std::vector<PortDefinition>& ports, std::vector<RefusedEntry>* refused = nullptr) const;

    // Gives the version of the printer's entry when `version` is set.
    int findPrinter(std::string_view name, PrinterDefinition& printer, EntryVersion* version = nullptr) const;
    // The version of the printer's entry now, without reading it.
    int printerVersion(std::string_view name, EntryVersion& version) const;
    int addPrinter(const PrinterDefinition& printer) const;
    // Removes the printer with its jobs and data values.
    int removePrinter(std::string_view name) const;
    int listPrinters(std::vector<PrinterDefinition>& printers,
                     std::vector<RefusedEntry>* refused = nullptr) const;

    // Queues a job under a fresh job number (> 0).
    int addJob(const JobRecord& job, std::uint32_t& jobId) const;
    int findJob(std::uint32_t jobId, JobRecord& job) const;
    int updateJob(std::uint32_t jobId, const JobRecord& job) const;
    int removeJob(std::uint32_t jobId) const;
    int listJobs(std::vector<std::pair<std::uint32_t, JobRecord>>& jobs,
                 std::vector<RefusedEntry>* refused = nullptr) const;

    int readDataValue(std::string_view printerName, std::string_view valueName,
                      std::vector<std::uint8_t>& bytes) const;
    int writeDataValue(const DataValueRecord& value) const;
    int removeDataValue(std::string_view printerName, std::string_view valueName) const;

    // The reply to one reading job, kept under the job's number: only the
    // process that sent the job knows the number and reads it.
    int readReply(std::uint32_t jobId, std::string_view printerName, std::string_view valueName,
                  std::vector<std::uint8_t>& bytes) const;
    int writeReply(std::uint32_t jobId, const DataValueRecord& reply) const;
    // 0 also when there is none.
    int removeReply(std::uint32_t jobId) const;
    // Removes the replies that nobody took within `age` (their senders ended first).
    void pruneReplies(std::chrono::seconds age) const;

private:
    template <typename Decoded, typename Decoder>
    int readRecord(EntryFolder folder, std::string_view key, Decoder decoder, Decoded& out,
                   EntryVersion* version = nullptr) const;

    // Reads every entry of the folder; `take(key, decoded)` gets each one read.
    template <typename Decoded, typename Decoder, typename Take>
    int forEachRecord(EntryFolder folder, Decoder decoder, std::vector<RefusedEntry>* refused,
                      Take take) const;

    SpoolRoot m_root;
};

}  // namespace spool
