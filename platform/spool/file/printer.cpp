// SPDX-License-Identifier: Apache-2.0
#include "printer.h"

#include "monitor_threads.h"
#include "printer_definitions.h"
#include "printer_selection.h"
#include "reading_document.h"

#include <cerrno>
#include <map>
#include <mutex>
#include <utility>

namespace spool {
namespace {

// Every this many jobs a reading document's port monitor clears away the
// replies nobody took.
constexpr std::uint32_t kPruneEvery = 64;

// This process's last reading job on each printer (by root and name).
class ProcessReadingJobs {
public:
    // m_jobs[key] value-initialises a new entry to 0, so the first reading job on a printer gets 0
    // back, meaning no earlier job.
    std::uint32_t exchange(const std::string& key, std::uint32_t jobId) {
        std::lock_guard lock(m_mutex);
        std::uint32_t& job = m_jobs[key];
        return std::exchange(job, jobId);
    }
    // find, unlike operator[], adds no entry for a printer that has had no reading job.
    std::uint32_t find(const std::string& key) {
        std::lock_guard lock(m_mutex);
        const auto found = m_jobs.find(key);
        return found == m_jobs.end() ? 0 : found->second;
    }

private:
    std::mutex m_mutex;
    std::map<std::string, std::uint32_t> m_jobs;
};

// A function-local static, created on first use and shared by every FilePrinter in the process.
ProcessReadingJobs& processReadingJobs() {
    static ProcessReadingJobs jobs;
    return jobs;
}

}  // namespace

FilePrinter::FilePrinter(SpoolStore store, PrinterDefinition definition, std::uint32_t access)
    : m_store(std::move(store)), m_definition(std::move(definition)), m_access(access) {}

// The destructor first waits until the last port monitor has finished with the store. A document
// that was started but never ended then has its job removed, along with the earlier reply it
// displaced, which the process map no longer points to.
FilePrinter::~FilePrinter() {
    waitForMonitor();
    if (m_document) {
        m_store.removeJob(m_document->jobId);  // a document never ended is dropped
        if (m_replacedReply != 0)
            m_store.removeReply(m_replacedReply);
    }
}

int FilePrinter::currentDefinition(PrinterDefinition& definition) const {
    return findCurrentPrinter(m_store, name(), definition);
}

int FilePrinter::currentInfo(PrinterInfo2& info) const {
    PrinterDefinition definition;
    if (int result = currentDefinition(definition))
        return result;
    info = levelTwoView(definition);
    return 0;
}

int FilePrinter::readData(std::string_view valueName, std::vector<std::uint8_t>& value) const {
    int result = 0;
    // The reply value is looked up for this handle's reading job. Without one, the process's last
    // reading job on the same root and printer is used, so another handle in this process can read
    // that reply.
    if (valueName == replyValueName(name())) {
        const std::uint32_t jobId = m_readingJob ? m_readingJob : processReadingJobs().find(readingJobsKey());
        if (jobId == 0)
            return ENOENT;
        // The value this handle's port monitor published (or failed to
        // store) is at hand; any other is looked up in the store.
        if (m_monitor && m_monitor->jobId() == jobId) {
            // Only ENOENT falls through to the store lookup; a published value or a storage error
            // is returned as it is.
            if (int published = m_monitor->publishedValue(value); published != ENOENT)
                return published;
        }
        result = m_store.readReply(jobId, name(), valueName, value);
    } else {
        result = m_store.readDataValue(name(), valueName, value);
    }
    // A damaged value file (EBADMSG) reads as a missing value.
    return result == EBADMSG ? ENOENT : result;  // a damaged value is no value
}

// The NUL separator keeps root and name apart, because a file system path holds no NUL.
std::string FilePrinter::readingJobsKey() const {
    std::string key = m_store.root().directory().string();
    key += '\0';
    key += name();
    return key;
}

int FilePrinter::startReadingJob(std::uint32_t jobId) {
    // A reply left under this number (a counter that started again) is not this job's.
    if (int result = m_store.removeReply(jobId))
        return result;
    // m_readingJob changes only after the stale reply is gone, so a failure here leaves the handle
    // and the process map untouched.
    m_readingJob = jobId;
    // The previous reply is no longer served; its file goes after delivery.
    const std::uint32_t previous = processReadingJobs().exchange(readingJobsKey(), jobId);
    // With previous job 7 and new job 12, reply 7 is removed after job 12's delivery. previous
    // equals jobId only when the counter gave the same number again, and then nothing is removed.
    m_replacedReply = previous != jobId ? previous : 0;
    return 0;
}

int FilePrinter::startDocument(const std::string& documentName, std::uint32_t& jobId) {
    // Writing needs PRINTER_ACCESS_USE, and a handle has at most one open document.
    if (!(m_access & PRINTER_ACCESS_USE))
        return EACCES;
    if (m_document)
        return EINVAL;
    // The wait lets the previous document's monitor finish before a new job is added, so one
    // handle delivers its documents in order and m_monitor tracks one monitor at a time.
    waitForMonitor();
    PrinterDefinition installed;
    if (int result = currentDefinition(installed))
        return result;
    // The job shows "spooling" until its port monitor records a final state.
    if (int result = m_store.addJob(JobRecord{name(), documentName, "spooling"}, jobId))
        return result;
    // The reset keeps a non-reading document from carrying an earlier displaced reply into
    // endDocument.
    m_replacedReply = 0;
    if (isReadingDocument(documentName)) {
        if (int result = startReadingJob(jobId)) {
            // If the reply setup fails, the job just added is removed, so no orphan job stays
            // queued.
            m_store.removeJob(jobId);
            return result;
        }
    }
    m_document = OpenDocument{jobId, documentName, {}};
    return 0;
}

int FilePrinter::write(const void* data, std::uint32_t size) {
    return appendToDocument(m_document, data, size);
}

int FilePrinter::endDocument() {
    if (!m_document)
        return EINVAL;
    // The document is taken out before its monitor starts, so a second endDocument returns EINVAL.
    OpenDocument document = std::move(*m_document);
    m_document.reset();
    const ReplyHousekeeping housekeeping{std::exchange(m_replacedReply, 0),
                                         document.jobId % kPruneEvery == 0};
    // The monitor gets its own copies of the store and the definition. The shared_ptr is held by
    // both the thread's work and m_monitor, so the monitor lives as long as either needs it.
    auto monitor = std::make_shared<PortMonitor>(m_store, m_definition, document.jobId, document.name,
                                                 std::move(document.bytes), std::chrono::steady_clock::now(),
                                                 housekeeping);
    // If no thread starts, the job stays queued as failed and m_monitor is left as it was.
    if (int error = runOnMonitorThread([monitor] { monitor->run(); })) {
        m_store.updateJob(document.jobId, JobRecord{name(), document.name, "failed: no port monitor"});
        return error;
    }
    m_monitor = std::move(monitor);
    return 0;
}

int FilePrinter::cancelJob(std::uint32_t jobId) {
    // Only this handle's own monitor can be cancelled. This happens before the job check, so a
    // reply arriving later is not published.
    if (m_monitor && m_monitor->jobId() == jobId)
        m_monitor->cancel();
    JobRecord job;
    // A missing job, or one on another printer, gives ENOENT, and that job's reply file is not
    // touched.
    if (m_store.findJob(jobId, job) != 0 || job.printerName != name())
        return ENOENT;
    // Cancelling the open document drops its bytes and removes the reply it displaced, as the
    // destructor would.
    if (m_document && m_document->jobId == jobId) {
        m_document.reset();
        if (m_replacedReply != 0)
            m_store.removeReply(std::exchange(m_replacedReply, 0));
    }
    // The result of removing the reply is ignored; only removing the job decides the return value.
    m_store.removeReply(jobId);
    return m_store.removeJob(jobId);
}

void FilePrinter::waitForMonitor() {
    if (m_monitor)
        m_monitor->wait();
    m_monitor.reset();
}

}  // namespace spool
