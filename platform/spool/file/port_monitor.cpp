// SPDX-License-Identifier: Apache-2.0
#include "port_monitor.h"

#include "call_trace.h"
#include "document_delivery.h"
#include "port_target.h"
#include "reading_document.h"

#include <cerrno>
#include <system_error>

namespace spool {
namespace {

// Replies nobody took by then belong to processes that have ended.
constexpr std::chrono::minutes kReplyLifetime{5};

}  // namespace

PortMonitor::PortMonitor(SpoolStore store, PrinterDefinition printer, std::uint32_t jobId,
                         std::string documentName, std::vector<std::uint8_t> document, Deadline ended,
                         ReplyHousekeeping housekeeping)
    : m_store(std::move(store)),
      m_printer(std::move(printer)),
      m_jobId(jobId),
      m_documentName(std::move(documentName)),
      m_document(std::move(document)),
      m_ended(ended),
      m_housekeeping(housekeeping) {}

// m_done is set only after delivery, the job's final state and the housekeeping are done. So wait
// returns only once the store no longer changes for this job.
void PortMonitor::run() {
    const DeliveryOutcome outcome = deliver();
    finish(outcome);
    clearAway();
    std::lock_guard lock(m_mutex);
    m_done = true;
    m_ran.notify_all();
}

void PortMonitor::wait() {
    std::unique_lock lock(m_mutex);
    m_ran.wait(lock, [this] { return m_done; });
}

// Taking the lock orders cancel against finish. A finish that runs later skips publishing and
// leaves the job alone, and a value finish published earlier is withdrawn here.
void PortMonitor::cancel() {
    std::lock_guard lock(m_mutex);
    m_cancelled = true;
    m_published.clear();
}

int PortMonitor::publishedValue(std::vector<std::uint8_t>& value) {
    std::lock_guard lock(m_mutex);
    // A failed store of the reply is reported ahead of ENOENT, so the reader sees the storage
    // error rather than a missing value.
    if (m_replyStoreError)
        return m_replyStoreError;
    if (m_published.empty())
        return ENOENT;
    value = m_published;
    return 0;
}

DeliveryOutcome PortMonitor::deliver() const {
    PortDefinition port;
    // A missing port or an unparsable target fails the delivery before any connection is made.
    if (int result = m_store.findPort(m_printer.portName, port))
        return DeliveryOutcome{result, {}, {}};
    const auto target = PortTarget::parse(port.target);
    if (!target)
        return DeliveryOutcome{EINVAL, {}, {}};

    DeliveryPlan plan;
    plan.wantReply = isReadingDocument(m_documentName);
    // Deadlines count from when the document ended, not from when this thread started, so time
    // spent waiting for a thread counts too. A reading document must be written within kReplyWait
    // (80 ms) of its end, the same limit as its reply.
    plan.writeDeadline = plan.wantReply ? m_ended + kReplyWait : m_ended + kWriteWait;
    plan.replyDeadline = m_ended + kReplyWait;
    plan.closeWait = kCloseWait;
    return deliverDocument(*target, m_document, plan);
}

void PortMonitor::finish(const DeliveryOutcome& outcome) {
    int error = outcome.error;
    const std::vector<std::uint8_t>& reply = outcome.reply;
    std::lock_guard lock(m_mutex);
    // A job that was cancelled is left as cancelJob left it, and nothing is published.
    if (m_cancelled)
        return;
    const bool reading = isReadingDocument(m_documentName);
    // Only a successful delivery of a reading document with a non-empty reply is stored. If
    // storing it fails, error turns the job into a failed one below.
    if (error == 0 && reading && !reply.empty()) {
        std::vector<std::uint8_t> value = replyValue(reply);
        error = m_store.writeReply(m_jobId,
                                   DataValueRecord{m_printer.name, replyValueName(m_printer.name), value});
        m_replyStoreError = error;
        if (error == 0)
            m_published = std::move(value);
    }
    const std::string jobText = std::to_string(m_jobId) + " " + m_documentName;
    JobRecord job{m_printer.name, m_documentName, ""};
    if (error) {
        // The delivery's own failure text is used when present; otherwise the job shows the errno
        // message.
        job.state =
            "failed: " + (outcome.failure.empty() ? std::generic_category().message(error) : outcome.failure);
        m_store.updateJob(m_jobId, job);
        traceCall("PortMonitor", m_printer.name, jobText + " failed", error);
    } else if (reading && reply.empty()) {
        job.state = "waiting for reply";
        m_store.updateJob(m_jobId, job);
        traceCall("PortMonitor", m_printer.name, jobText + " no reply", 0);
    } else {
        // Any other success takes the job out of the queue.
        m_store.removeJob(m_jobId);
        traceCall("PortMonitor", m_printer.name,
                  jobText + " delivered, reply of " + std::to_string(reply.size()) + " bytes", 0);
    }
}

// The housekeeping runs even after a failed or cancelled delivery.
void PortMonitor::clearAway() const {
    if (m_housekeeping.replacedReply != 0)
        m_store.removeReply(m_housekeeping.replacedReply);
    if (m_housekeeping.pruneOldReplies)
        m_store.pruneReplies(kReplyLifetime);
}

}  // namespace spool
