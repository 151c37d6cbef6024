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
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

namespace spool {

// How long after the document ends the printer's reply is waited for. The
// caller fetches the reply 100 ms after ending the document, so the reply is
// published (or known to be missing) well before that.
inline constexpr std::chrono::milliseconds kReplyWait{80};

// Reply files the port monitor clears away once its document is delivered,
// off the caller's path.
struct ReplyHousekeeping {
    std::uint32_t replacedReply = 0;  // the sender's previous reply on the printer (0: none)
    bool pruneOldReplies = false;     // also remove the replies nobody took
};

class PortMonitor {
public:
    PortMonitor(SpoolStore store, PrinterDefinition printer, std::uint32_t jobId, std::string documentName,
                std::vector<std::uint8_t> document, Deadline ended, ReplyHousekeeping housekeeping);

    // Delivers, publishes and clears away; runs on a port monitor thread.
    void run();
    // Waits until run has ended.
    void wait();
    // Keeps a reply that arrives from now on from being published, and
    // withdraws one published already.
    void cancel();

    std::uint32_t jobId() const { return m_jobId; }
    // The value this monitor published (the bytes of the stored reply): 0,
    // ENOENT while it published none (not yet, no reply came, or
    // cancelled), or the error of storing it.
    int publishedValue(std::vector<std::uint8_t>& value);

private:
    DeliveryOutcome deliver() const;
    void finish(const DeliveryOutcome& outcome);
    void clearAway() const;

    const SpoolStore m_store;
    const PrinterDefinition m_printer;
    const std::uint32_t m_jobId;
    const std::string m_documentName;
    const std::vector<std::uint8_t> m_document;
    const Deadline m_ended;
    const ReplyHousekeeping m_housekeeping;
    std::mutex m_mutex;
    std::condition_variable m_ran;
    bool m_done = false;
    bool m_cancelled = false;
    int m_replyStoreError = 0;
    std::vector<std::uint8_t> m_published;
};

}  // namespace spool
