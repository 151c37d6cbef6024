// SPDX-License-Identifier: Apache-2.0
// The spooler calls on CUPS: printers are the queues (see cups_queue.h),
// documents are raw jobs titled with the document name, sent whole in one
// Print-Job request when the document ends, and the value
// "GetDevRes,<printer name>," is the printer's reply that the tg410 backend
// left in the status of this process's last job on that printer (see
// job_reply.h).
#include "cups_queue.h"
#include "cups_server.h"
#include "job_reply.h"
#include "open_document.h"
#include "printer_selection.h"
#include "reading_document.h"
#include "spooler_backend.h"

#include <atomic>
#include <cerrno>
#include <chrono>
#include <future>
#include <map>
#include <mutex>
#include <thread>

namespace spool {
namespace {

// How long the first fetch of a reply waits for it while its job has not
// ended. CUPS runs the jobs of one printer one after the other, so with
// several clients a job may start well after its document ended; the backend
// itself gives the printer 1 s to reply.
constexpr std::chrono::seconds kReplyJobWait{10};
// How long closing a printer waits for its last job to be delivered: the
// backend's own limit for a printer that takes no data, and a margin.
constexpr std::chrono::seconds kCloseWait{12};
constexpr std::chrono::milliseconds kJobPollInterval{5};

// The reply in the job's status, if it is there.
int replyInStatus(std::uint32_t jobId, std::vector<std::uint8_t>& reply, bool& ended) {
    JobStatus status;
    if (int error = jobStatus(jobId, status))
        return error;
    ended = status.ended;
    auto carried = replyOfStatusMessage(status.message);
    if (!carried)
        return ENOENT;
    reply = std::move(*carried);
    return 0;
}

// The reply to `jobId`: waits (bounded) while the job has not ended, so that
// a reply still on its way is not taken for a missing one.
int replyOfJob(std::uint32_t jobId, std::vector<std::uint8_t>& reply) {
    const auto deadline = std::chrono::steady_clock::now() + kReplyJobWait;
    for (;;) {
        bool ended = true;
        const int error = replyInStatus(jobId, reply, ended);
        if (error != ENOENT || ended || std::chrono::steady_clock::now() > deadline)
            return error;
        std::this_thread::sleep_for(kJobPollInterval);
    }
}

// Waits (bounded) until the job has ended or CUPS cannot be asked.
void waitForJobEnd(std::uint32_t jobId) {
    const auto deadline = std::chrono::steady_clock::now() + kCloseWait;
    JobStatus status;
    while (jobStatus(jobId, status) == 0 && !status.ended && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(kJobPollInterval);
}

// A job being submitted: the Print-Job's outcome, once CUPS has answered.
struct Submission {
    int error = 0;
    std::uint32_t jobId = 0;
};
using SubmittedJob = std::shared_future<Submission>;

Submission submit(const std::string& queue, const std::string& title,
                  const std::vector<std::uint8_t>& document) {
    Submission submission;
    submission.error = printJob(queue, title, document, submission.jobId);
    return submission;
}

// This process's last job on each printer, by the name the printer was
// opened with.
class LastJobs {
public:
    void set(const std::string& printer, SubmittedJob job) {
        std::lock_guard lock(m_mutex);
        m_jobs[printer] = std::move(job);
    }
    std::optional<SubmittedJob> get(const std::string& printer) {
        std::lock_guard lock(m_mutex);
        const auto found = m_jobs.find(printer);
        return found == m_jobs.end() ? std::nullopt : std::optional(found->second);
    }

private:
    std::mutex m_mutex;
    std::map<std::string, SubmittedJob> m_jobs;
};

LastJobs& lastJobs() {
    static LastJobs jobs;
    return jobs;
}

// The job number StartDocPrinter gives: CUPS numbers a job only when its
// document arrives with it at the end, so the caller holds this process's
// own number, which the printer handle maps to the CUPS job.
std::uint32_t nextDocumentNumber() {
    static std::atomic<std::uint32_t> last{0};
    std::uint32_t number = ++last;
    return number != 0 ? number : ++last;
}

class CupsPrinter : public Printer {
public:
    CupsPrinter(std::string name, std::string queue, PrinterDefinition definition, std::uint32_t access)
        : m_name(std::move(name)),
          m_queue(std::move(queue)),
          m_definition(std::move(definition)),
          m_access(access) {}

    const std::string& name() const override { return m_name; }

    // The queue as it was found when the printer was opened, within the
    // same call.
    int currentInfo(PrinterInfo2& info) const override {
        info = levelTwoView(m_definition);
        return 0;
    }

    int startDocument(const std::string& documentName, std::uint32_t& jobId) override {
        if (!(m_access & PRINTER_ACCESS_USE))
            return EACCES;
        if (m_document)
            return EINVAL;
        jobId = nextDocumentNumber();
        m_document = OpenDocument{jobId, documentName, {}};
        return 0;
    }

    int write(const void* data, std::uint32_t size) override {
        return appendToDocument(m_document, data, size);
    }

    // The job goes to CUPS in one Print-Job request. cupsd starts a job
    // before it answers, which takes it some milliseconds; a reading
    // document is therefore handed over on a thread of its own, as a
    // spooler queues a document, and its outcome is taken with its reply
    // (a refused job has no reply). Any other document is submitted before
    // this returns, so that a refusal fails the call.
    int endDocument() override {
        if (!m_document)
            return EINVAL;
        OpenDocument document = std::move(*m_document);
        m_document.reset();
        const std::uint32_t documentNumber = document.jobId;
        SubmittedJob job;
        if (isReadingDocument(document.name)) {
            job = std::async(std::launch::async, [queue = m_queue, document = std::move(document)] {
                      return submit(queue, document.name, document.bytes);
                  }).share();
        } else {
            std::promise<Submission> done;
            done.set_value(submit(m_queue, document.name, document.bytes));
            job = done.get_future().share();
            if (int error = job.get().error)
                return error;
        }
        m_sent = SentJob{documentNumber, job, false};
        lastJobs().set(m_name, std::move(job));
        return 0;
    }

    int readData(std::string_view valueName, std::vector<std::uint8_t>& value) const override {
        const auto job = lastJobs().get(m_name);
        if (valueName != replyValueName(m_name) || !job)
            return ENOENT;
        const Submission submitted = job->get();
        if (submitted.error)
            return submitted.error;
        std::vector<std::uint8_t> reply;
        // Only the first fetch for a job waits for it.
        const bool firstFetch = m_fetchedJob != submitted.jobId;
        m_fetchedJob = submitted.jobId;
        bool ended = true;
        if (int error = firstFetch ? replyOfJob(submitted.jobId, reply)
                                   : replyInStatus(submitted.jobId, reply, ended))
            return error;
        // The reply is the backend's last word on the job: the document has
        // reached the printer, so closing need not wait for the job's end.
        if (m_sent && m_sent->job.get().jobId == submitted.jobId)
            m_sent->delivered = true;
        value = replyValue(reply);
        return 0;
    }

    // A job that CUPS refused has nothing to cancel: the refusal is the
    // cancel's error.
    int cancelJob(std::uint32_t jobId) override {
        if (m_document && m_document->jobId == jobId) {
            m_document.reset();
            return 0;
        }
        if (!m_sent || m_sent->documentNumber != jobId)
            return ENOENT;
        const Submission submitted = m_sent->job.get();
        return submitted.error ? submitted.error : spool::cancelJob(m_queue, submitted.jobId);
    }

    // Like the file-backed spooler's port monitor, the last document is
    // delivered (or has failed) when the printer is closed. A document never
    // ended was never sent.
    ~CupsPrinter() override {
        if (!m_sent || m_sent->delivered)
            return;
        if (const Submission submitted = m_sent->job.get(); submitted.error == 0)
            waitForJobEnd(submitted.jobId);
    }

private:
    struct SentJob {
        std::uint32_t documentNumber;
        SubmittedJob job;
        bool delivered = false;
    };

    const std::string m_name;
    const std::string m_queue;
    const PrinterDefinition m_definition;
    const std::uint32_t m_access;
    std::optional<OpenDocument> m_document;
    mutable std::optional<SentJob> m_sent;
    mutable std::uint32_t m_fetchedJob = 0;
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
        printer = std::make_unique<CupsPrinter>(std::string(name), queue->name, definitionOf(*queue, queues),
                                                access);
        return 0;
    }
};

}  // namespace

std::unique_ptr<SpoolerBackend> makeCupsBackend() {
    return std::make_unique<CupsBackend>();
}

}  // namespace spool
