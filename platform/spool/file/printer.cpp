// SPDX-License-Identifier: Apache-2.0
#include "printer.h"

#include "printer_selection.h"
#include "reading_document.h"

#include <cerrno>
#include <map>
#include <mutex>
#include <system_error>
#include <utility>

namespace spool {
namespace {

// Replies nobody took by then belong to processes that have ended.
constexpr std::chrono::minutes kReplyLifetime{5};
// Every this many jobs a reading document clears such replies away.
constexpr std::uint32_t kPruneEvery = 64;

// This process's last reading job on each printer (by root and name).
class ProcessReadingJobs {
public:
    std::uint32_t exchange(const std::string& key, std::uint32_t jobId) {
        std::lock_guard lock(m_mutex);
        std::uint32_t& job = m_jobs[key];
        return std::exchange(job, jobId);
    }
    std::uint32_t find(const std::string& key) {
        std::lock_guard lock(m_mutex);
        const auto found = m_jobs.find(key);
        return found == m_jobs.end() ? 0 : found->second;
    }

private:
    std::mutex m_mutex;
    std::map<std::string, std::uint32_t> m_jobs;
};

ProcessReadingJobs& processReadingJobs() {
    static ProcessReadingJobs jobs;
    return jobs;
}

}  // namespace

FilePrinter::FilePrinter(SpoolStore store, PrinterDefinition definition, std::uint32_t access)
    : m_store(std::move(store)), m_definition(std::move(definition)), m_access(access) {}

FilePrinter::~FilePrinter() {
    waitForMonitor();
    if (m_document)
        m_store.removeJob(m_document->jobId);  // a document never ended is dropped
}

int FilePrinter::currentDefinition(PrinterDefinition& definition) const {
    return m_store.findPrinter(m_definition.name, definition);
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
    if (valueName == replyValueName(name())) {
        const std::uint32_t jobId = m_readingJob ? m_readingJob : processReadingJobs().find(readingJobsKey());
        if (jobId == 0)
            return ENOENT;
        if (m_monitor && m_monitor->jobId() == jobId) {
            if (int error = m_monitor->replyStoreError())
                return error;
        }
        result = m_store.readReply(jobId, name(), valueName, value);
    } else {
        result = m_store.readDataValue(name(), valueName, value);
    }
    return result == EBADMSG ? ENOENT : result;  // a damaged value is no value
}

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
    m_readingJob = jobId;
    const std::uint32_t previous = processReadingJobs().exchange(readingJobsKey(), jobId);
    if (previous != 0 && previous != jobId)
        m_store.removeReply(previous);
    if (jobId % kPruneEvery == 0)
        m_store.pruneReplies(kReplyLifetime);
    return 0;
}

int FilePrinter::startDocument(const std::string& documentName, std::uint32_t& jobId) {
    if (!(m_access & PRINTER_ACCESS_USE))
        return EACCES;
    if (m_document)
        return EINVAL;
    waitForMonitor();
    PrinterDefinition installed;
    if (int result = currentDefinition(installed))
        return result;
    if (int result = m_store.addJob(JobRecord{name(), documentName, "spooling"}, jobId))
        return result;
    if (isReadingDocument(documentName)) {
        if (int result = startReadingJob(jobId)) {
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
    OpenDocument document = std::move(*m_document);
    m_document.reset();
    m_monitor = std::make_shared<PortMonitor>(m_store, m_definition, document.jobId, document.name,
                                              std::move(document.bytes), std::chrono::steady_clock::now());
    try {
        m_monitorThread = std::thread([monitor = m_monitor] { monitor->run(); });
    } catch (const std::system_error& error) {
        m_monitor.reset();
        m_store.updateJob(document.jobId, JobRecord{name(), document.name, "failed: no port monitor"});
        return error.code().value();
    }
    return 0;
}

int FilePrinter::cancelJob(std::uint32_t jobId) {
    if (m_monitor && m_monitor->jobId() == jobId)
        m_monitor->cancel();
    JobRecord job;
    if (m_store.findJob(jobId, job) != 0 || job.printerName != name())
        return ENOENT;
    if (m_document && m_document->jobId == jobId)
        m_document.reset();
    m_store.removeReply(jobId);
    return m_store.removeJob(jobId);
}

void FilePrinter::waitForMonitor() {
    if (m_monitorThread.joinable())
        m_monitorThread.join();
    m_monitor.reset();
}

}  // namespace spool
