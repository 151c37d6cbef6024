// SPDX-License-Identifier: Apache-2.0
#include "cups_server.h"

#include "cups_library.h"
#include "file_descriptor.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cerrno>
#include <iterator>
#include <memory>

namespace spool {
namespace {

// Statuses below the redirection range are success and give 0; of the rest, only not-found, the
// refusals and an unavailable service have their own errno value, and everything else is EIO.
int errorOf(ipp_status_t status) {
    if (status < IPP_STATUS_REDIRECTION_OTHER_SITE)
        return 0;
    switch (status) {
        case IPP_STATUS_ERROR_NOT_FOUND:
            return ENOENT;
        case IPP_STATUS_ERROR_FORBIDDEN:
        case IPP_STATUS_ERROR_NOT_AUTHORIZED:
        case IPP_STATUS_ERROR_NOT_AUTHENTICATED:
            return EACCES;
        case IPP_STATUS_ERROR_SERVICE_UNAVAILABLE:
            return ECONNREFUSED;
        default:
            return EIO;
    }
}

using cupslib::CupsCalls;

// What the calls give when libcups cannot be loaded.
constexpr int kNoLibrary = ELIBACC;

// The status libcups recorded for its last request, mapped to an errno value.
int cupsError(const CupsCalls& cups) {
    return errorOf(cups.lastError());
}

// Holds the call table because ippDelete is only reachable through it.
struct IppDeleter {
    const CupsCalls* cups;
    void operator()(ipp_t* message) const { cups->ippDelete(message); }
};
using IppMessage = std::unique_ptr<ipp_t, IppDeleter>;

// The document in a memory file, which libcups sends as the request's body.
int memoryFileOf(const std::vector<std::uint8_t>& document, FileDescriptor& file) {
    // An anonymous in-memory file; MFD_CLOEXEC keeps it out of child processes.
    file = FileDescriptor(::memfd_create("tg-document", MFD_CLOEXEC));
    if (!file.valid())
        return errno;
    std::size_t done = 0;
    while (done < document.size()) {
        const ssize_t count = ::write(file.get(), document.data() + done, document.size() - done);
        if (count < 0 && errno != EINTR)
            return errno;
        if (count > 0)
            done += static_cast<std::size_t>(count);
    }
    // Rewinds to the start, as libcups reads the body from the descriptor's current offset; left
    // at the end, the job would be empty.
    return ::lseek(file.get(), 0, SEEK_SET) == 0 ? 0 : errno;
}

}  // namespace

int listQueues(std::vector<CupsQueue>& queues) {
    // Cleared first, so a failed call leaves an empty list.
    queues.clear();
    const CupsCalls* cups = cupslib::Cups();
    if (!cups)
        return kNoLibrary;
    static const char* const kAttributes[] = {"printer-name", "printer-info", "device-uri",
                                              "printer-make-and-model", "printer-resolution-default"};
    // A CUPS-Get-Printers request limited to the five attributes that fill CupsQueue.
    ipp_t* request = cups->ippNewRequest(IPP_OP_CUPS_GET_PRINTERS);
    cups->ippAddStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes",
                        static_cast<int>(std::size(kAttributes)), nullptr, kAttributes);
    cups->ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr,
                       cups->user());
    IppMessage response(cups->doRequest(CUPS_HTTP_DEFAULT, request, "/"), IppDeleter{cups});
    // With no queue installed CUPS answers not-found, which here means an empty list and success.
    if (!response)
        return cups->lastError() == IPP_STATUS_ERROR_NOT_FOUND ? 0 : cupsError(*cups);
    if (cups->lastError() == IPP_STATUS_ERROR_NOT_FOUND)
        return 0;  // no queue installed
    if (int error = cupsError(*cups))
        return error;
    // The response lists printers one after another, each group ended by a separator attribute
    // without a name; finishPrinter keeps the queue gathered so far if it has a name, then starts
    // a fresh one.
    CupsQueue queue;
    bool inPrinter = false;
    const auto finishPrinter = [&] {
        if (inPrinter && !queue.name.empty())
            queues.push_back(queue);
        queue = CupsQueue{};
        inPrinter = false;
    };
    for (ipp_attribute_t* attribute = cups->ippFirstAttribute(response.get()); attribute;
         attribute = cups->ippNextAttribute(response.get())) {
        const char* name = cups->ippGetName(attribute);
        if (!name) {
            finishPrinter();
            continue;
        }
        // Attributes outside a printer group, such as the response's operation attributes, are
        // skipped.
        if (cups->ippGetGroupTag(attribute) != IPP_TAG_PRINTER)
            continue;
        inPrinter = true;
        const std::string_view key = name;
        const char* text = cups->ippGetString(attribute, 0, nullptr);
        if (key == "printer-name" && text)
            queue.name = text;
        else if (key == "printer-info" && text)
            queue.info = text;
        else if (key == "device-uri" && text)
            queue.deviceUri = text;
        else if (key == "printer-make-and-model" && text)
            queue.makeAndModel = text;
        else if (key == "printer-resolution-default" &&
                 cups->ippGetValueTag(attribute) == IPP_TAG_RESOLUTION) {
            int yResolution = 0;
            ipp_res_t units = IPP_RES_PER_INCH;
            cups->ippGetResolution(attribute, 0, &yResolution, &units);
            // Only a resolution in dots per inch is kept, and only if it fits the int16 field:
            // 203x203dpi keeps 203, while a resolution in dots per cm is ignored.
            if (units == IPP_RES_PER_INCH && yResolution > 0 && yResolution < 32768)
                queue.yResolution = static_cast<std::int16_t>(yResolution);
        }
    }
    // The last printer is not followed by a separator, so it is finished here.
    finishPrinter();
    return 0;
}

// The document is copied into a memory file first; a failure there returns before any request is
// made.
int printJob(const std::string& queue, const std::string& title, const std::vector<std::uint8_t>& document,
             std::uint32_t& jobId) {
    const CupsCalls* cups = cupslib::Cups();
    if (!cups)
        return kNoLibrary;
    FileDescriptor file;
    if (int error = memoryFileOf(document, file))
        return error;
    // Raw format, so CUPS hands the bytes to the backend unfiltered.
    ipp_t* request = cups->ippNewRequest(IPP_OP_PRINT_JOB);
    const std::string uri = "ipp://localhost/printers/" + queue;
    cups->ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri.c_str());
    cups->ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr,
                       cups->user());
    cups->ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "job-name", nullptr, title.c_str());
    cups->ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_MIMETYPE, "document-format", nullptr,
                       CUPS_FORMAT_RAW);
    // Authentication, if the server asks for it, and the retries are
    // libcups's; the request is freed there.
    IppMessage response(
        cups->doIORequest(CUPS_HTTP_DEFAULT, request, ("/printers/" + queue).c_str(), file.get(), -1),
        IppDeleter{cups});
    // The status is checked before the response, so a refused job returns its errno even when a
    // response came back.
    if (int error = cupsError(*cups))
        return error;
    ipp_attribute_t* id =
        response ? cups->ippFindAttribute(response.get(), "job-id", IPP_TAG_INTEGER) : nullptr;
    // A job is only accepted when the response carries a positive job-id; otherwise the call gives
    // EIO.
    if (!id || cups->ippGetInteger(id, 0) <= 0)
        return EIO;
    jobId = static_cast<std::uint32_t>(cups->ippGetInteger(id, 0));
    return 0;
}

// Reset first, so every failure leaves the defaults: not ended, state 0, no message.
int jobStatus(std::uint32_t jobId, JobStatus& status) {
    status = JobStatus{};
    const CupsCalls* cups = cupslib::Cups();
    if (!cups)
        return kNoLibrary;
    ipp_t* request = cups->ippNewRequest(IPP_OP_GET_JOB_ATTRIBUTES);
    const std::string uri = "ipp://localhost/jobs/" + std::to_string(jobId);
    cups->ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "job-uri", nullptr, uri.c_str());
    cups->ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr,
                       cups->user());
    static const char* const kAttributes[] = {"job-state", "job-printer-state-message"};
    cups->ippAddStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes",
                        static_cast<int>(std::size(kAttributes)), nullptr, kAttributes);
    IppMessage response(cups->doRequest(CUPS_HTTP_DEFAULT, request, "/"), IppDeleter{cups});
    // Checked before the response: a job the server no longer knows has ended, which is success
    // with ended set, not ENOENT.
    if (cups->lastError() == IPP_STATUS_ERROR_NOT_FOUND) {
        status.ended = true;
        return 0;
    }
    // No response without a recorded error still fails, as EIO.
    if (!response)
        return cupsError(*cups) ? cupsError(*cups) : EIO;
    ipp_attribute_t* state = cups->ippFindAttribute(response.get(), "job-state", IPP_TAG_ENUM);
    status.state = state ? cups->ippGetInteger(state, 0) : 0;
    // IPP_JSTATE_CANCELED is 7, so cancelled, aborted and completed (7 to 9) have ended; a missing
    // job-state counts as ended too.
    status.ended = !state || status.state >= IPP_JSTATE_CANCELED;
    if (ipp_attribute_t* message =
            cups->ippFindAttribute(response.get(), "job-printer-state-message", IPP_TAG_TEXT)) {
        if (const char* text = cups->ippGetString(message, 0, nullptr))
            status.message = text;
    }
    return 0;
}

int cancelJob(const std::string& queue, std::uint32_t jobId) {
    const CupsCalls* cups = cupslib::Cups();
    if (!cups)
        return kNoLibrary;
    // The last argument 0 cancels the job without purging its history.
    const ipp_status_t status =
        cups->cancelJob2(CUPS_HTTP_DEFAULT, queue.c_str(), static_cast<int>(jobId), 0);
    // An ended job ("already completed") has left the queue: it counts as done.
    if (status == IPP_STATUS_ERROR_NOT_POSSIBLE)
        return 0;
    return errorOf(status);
}

}  // namespace spool
