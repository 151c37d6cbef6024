// SPDX-License-Identifier: Apache-2.0
// The port monitor of one ended document: it delivers the document to the
// port's target and, for a reading document, publishes the printer's reply
// as the value "GetDevRes," + printer name + "," of its job (only the
// job's sender reads it, see printer.h). The job then leaves the
// queue; a reading document without a reply stays queued ("waiting for
// reply") until its job is cancelled, a failed delivery stays as
// "failed: <reason>".
#pragma once

#include "deadline_io.h"
#include "document_delivery.h"
#include "spool/admin.h"
#include "spool_store.h"

#include <chrono>
#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

namespace spool {

// How long after the document ends the printer's reply is waited for. The
// caller fetches the reply 100 ms after ending the document, so the reply is
// published (or known to be missing) well before that.
inline constexpr std::chrono::milliseconds kReplyWait{80};
// How long connecting and writing may take for a document that asks no reply.
inline constexpr std::chrono::seconds kWriteWait{10};

class PortMonitor {
public:
    PortMonitor(SpoolStore store, PrinterDefinition printer, std::uint32_t jobId, std::string documentName,
                std::vector<std::uint8_t> document, Deadline ended);

    // Delivers and publishes; runs on the monitor's own thread.
    void run();
    // Keeps a reply that arrives from now on from being published.
    void cancel();

    std::uint32_t jobId() const { return m_jobId; }
    // The error of storing the printer's reply; 0 while there is none.
    int replyStoreError();

private:
    DeliveryOutcome deliver() const;
    void finish(const DeliveryOutcome& outcome);

    const SpoolStore m_store;
    const PrinterDefinition m_printer;
    const std::uint32_t m_jobId;
    const std::string m_documentName;
    const std::vector<std::uint8_t> m_document;
    const Deadline m_ended;
    std::mutex m_mutex;
    bool m_cancelled = false;
    int m_replyStoreError = 0;
};

}  // namespace spool
