// SPDX-License-Identifier: Apache-2.0
// The spooler calls on CUPS: printers are the queues (see cups_queue.h),
// documents are raw jobs titled with the document name, and the value
// "GetDevRes,<printer name>," is the reply that the tg410 backend left for
// this process's last job on that printer (see reply_file.h).
#include "cups_queue.h"
#include "cups_server.h"
#include "open_document.h"
#include "printer_selection.h"
#include "reading_document.h"
#include "reply_file.h"
#include "spooler_backend.h"

#include <cerrno>
#include <chrono>
#include <map>
#include <mutex>
#include <thread>

namespace spool {
namespace {

// How long the first fetch of a reply waits for its job to end. CUPS runs
// the jobs of one printer one after the other, so with several clients a
// job may start well after its document ended; the backend itself gives the
// printer 80 ms to reply.
constexpr std::chrono::seconds kJobEndWait{2};
// How long closing a printer waits for its last job to be delivered: the
// backend's own limit for writing a document, and a margin.
constexpr std::chrono::seconds kCloseWait{12};
constexpr std::chrono::milliseconds kJobPollInterval{2};

// The reply to `jobId`: waits (bounded) while the job has not ended, so that
// a reply still on its way is not taken for a missing one.
int replyOfJob(std::uint32_t jobId, std::vector<std::uint8_t>& reply) {
    const auto deadline = std::chrono::steady_clock::now() + kJobEndWait;
    for (;;) {
        bool ended = true;
        jobEnded(jobId, ended);
        const int error = takeReply(jobId, reply);
        if (error != ENOENT || ended || std::chrono::steady_clock::now() > deadline)
            return error;
        std::this_thread::sleep_for(kJobPollInterval);
    }
}

// Waits (bounded) until the job has ended or CUPS cannot be asked.
void waitForJobEnd(std::uint32_t jobId) {
    const auto deadline = std::chrono::steady_clock::now() + kCloseWait;
    bool ended = false;
    while (jobEnded(jobId, ended) == 0 && !ended && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(kJobPollInterval);
}

// This process's last job on each printer, by the name the printer was
// opened with.
class LastJobs {
public:
    void set(const std::string& printer, std::uint32_t jobId) {
        std::lock_guard lock(m_mutex);
        m_jobs[printer] = jobId;
    }
    std::uint32_t get(const std::string& printer) {
        std::lock_guard lock(m_mutex);
        const auto found = m_jobs.find(printer);
        return found == m_jobs.end() ? 0 : found->second;
    }

private:
    std::mutex m_mutex;
    std::map<std::string, std::uint32_t> m_jobs;
};

LastJobs& lastJobs() {
    static LastJobs jobs;
    return jobs;
}

class CupsPrinter : public Printer {
public:
    CupsPrinter(std::string name, std::string queue, std::uint32_t access)
        : m_name(std::move(name)), m_queue(std::move(queue)), m_access(access) {}

    const std::string& name() const override { return m_name; }

    int currentInfo(PrinterInfo2& info) const override {
        std::vector<CupsQueue> queues;
        if (int error = listQueues(queues))
            return error;
        const auto queue = findQueue(m_name, queues);
        if (!queue)
            return ENOENT;
        const PrinterDefinition definition = definitionOf(*queue, queues);
        info = levelTwoView(definition);
        return 0;
    }

    int startDocument(const std::string& documentName, std::uint32_t& jobId) override {
        if (!(m_access & PRINTER_ACCESS_USE))
            return EACCES;
        if (m_document)
            return EINVAL;
        if (int error = createJob(m_queue, documentName, jobId))
            return error;
        m_document = OpenDocument{jobId, documentName, {}};
        lastJobs().set(m_name, jobId);
        return 0;
    }

    int write(const void* data, std::uint32_t size) override {
        return appendToDocument(m_document, data, size);
    }

    int endDocument() override {
        if (!m_document)
            return EINVAL;
        const OpenDocument document = std::move(*m_document);
        m_document.reset();
        const int error = sendDocument(m_queue, document.jobId, document.name, document.bytes);
        m_sentJob = error ? 0 : document.jobId;
        return error;
    }

    int readData(std::string_view valueName, std::vector<std::uint8_t>& value) const override {
        const std::uint32_t jobId = lastJobs().get(m_name);
        if (valueName != replyValueName(m_name) || jobId == 0)
            return ENOENT;
        std::vector<std::uint8_t> reply;
        // Only the first fetch for a job waits for it.
        const bool firstFetch = m_fetchedJob != jobId;
        m_fetchedJob = jobId;
        if (int error = firstFetch ? replyOfJob(jobId, reply) : takeReply(jobId, reply))
            return error;
        value = replyValue(reply);
        return 0;
    }

    int cancelJob(std::uint32_t jobId) override {
        if (m_document && m_document->jobId == jobId)
            m_document.reset();
        return spool::cancelJob(m_queue, jobId);
    }

    // Like the file-backed spooler's port monitor, the last document is
    // delivered (or has failed) when the printer is closed.
    ~CupsPrinter() override {
        if (m_document)
            spool::cancelJob(m_queue, m_document->jobId);  // a document never ended is dropped
        if (m_sentJob)
            waitForJobEnd(m_sentJob);
    }

private:
    const std::string m_name;
    const std::string m_queue;
    const std::uint32_t m_access;
    std::optional<OpenDocument> m_document;
    mutable std::uint32_t m_fetchedJob = 0;
    std::uint32_t m_sentJob = 0;
};

class CupsBackend : public SpoolerBackend {
public:
    int listPrinters(std::vector<PrinterDefinition>& printers) const override {
        std::vector<CupsQueue> queues;
        const int error = listQueues(queues);
        for (const auto& queue : queues)
            printers.push_back(definitionOf(queue, queues));
        return error;
    }

    int listPorts(std::vector<PortInfo2>& ports) const override {
        std::vector<CupsQueue> queues;
        const int error = listQueues(queues);
        std::map<std::string, std::string> byName;
        for (const auto& queue : queues)
            byName.emplace(queue.deviceUri, portDescription(queue.deviceUri));
        for (const auto& [name, description] : byName)
            ports.push_back(PortInfo2{name, description});
        return error;
    }

    int openPrinter(std::string_view name, std::uint32_t access,
                    std::unique_ptr<Printer>& printer) const override {
        std::vector<CupsQueue> queues;
        if (int error = listQueues(queues))
            return error;
        const auto queue = findQueue(name, queues);
        if (!queue)
            return ENOENT;
        printer = std::make_unique<CupsPrinter>(std::string(name), queue->name, access);
        return 0;
    }
};

}  // namespace

std::unique_ptr<SpoolerBackend> makeCupsBackend() {
    return std::make_unique<CupsBackend>();
}

}  // namespace spool
