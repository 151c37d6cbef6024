// SPDX-License-Identifier: Apache-2.0
#include "cups_server.h"

#include "cups_library.h"

#include <cerrno>
#include <iterator>
#include <memory>

namespace spool {
namespace {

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

int cupsError(const CupsCalls& cups) {
    return errorOf(cups.lastError());
}

struct IppDeleter {
    const CupsCalls* cups;
    void operator()(ipp_t* message) const { cups->ippDelete(message); }
};
using IppMessage = std::unique_ptr<ipp_t, IppDeleter>;

}  // namespace

int listQueues(std::vector<CupsQueue>& queues) {
    queues.clear();
    const CupsCalls* cups = cupslib::Cups();
    if (!cups)
        return kNoLibrary;
    static const char* const kAttributes[] = {"printer-name", "printer-info", "device-uri",
                                              "printer-make-and-model", "printer-resolution-default"};
    ipp_t* request = cups->ippNewRequest(IPP_OP_CUPS_GET_PRINTERS);
    cups->ippAddStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes",
                        static_cast<int>(std::size(kAttributes)), nullptr, kAttributes);
    cups->ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr,
                       cups->user());
    IppMessage response(cups->doRequest(CUPS_HTTP_DEFAULT, request, "/"), IppDeleter{cups});
    if (!response)
        return cups->lastError() == IPP_STATUS_ERROR_NOT_FOUND ? 0 : cupsError(*cups);
    if (cups->lastError() == IPP_STATUS_ERROR_NOT_FOUND)
        return 0;  // no queue installed
    if (int error = cupsError(*cups))
        return error;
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
            if (units == IPP_RES_PER_INCH && yResolution > 0 && yResolution < 32768)
                queue.yResolution = static_cast<std::int16_t>(yResolution);
        }
    }
    finishPrinter();
    return 0;
}

int createJob(const std::string& queue, const std::string& title, std::uint32_t& jobId) {
    const CupsCalls* cups = cupslib::Cups();
    if (!cups)
        return kNoLibrary;
    const int id = cups->createJob(CUPS_HTTP_DEFAULT, queue.c_str(), title.c_str(), 0, nullptr);
    if (id <= 0)
        return cupsError(*cups) ? cupsError(*cups) : EIO;
    jobId = static_cast<std::uint32_t>(id);
    return 0;
}

int sendDocument(const std::string& queue, std::uint32_t jobId, const std::string& title,
                 const std::vector<std::uint8_t>& document) {
    const CupsCalls* cups = cupslib::Cups();
    if (!cups)
        return kNoLibrary;
    if (cups->startDocument(CUPS_HTTP_DEFAULT, queue.c_str(), static_cast<int>(jobId), title.c_str(),
                            CUPS_FORMAT_RAW, 1) != HTTP_STATUS_CONTINUE) {
        return cupsError(*cups) ? cupsError(*cups) : EIO;
    }
    if (!document.empty() &&
        cups->writeRequestData(CUPS_HTTP_DEFAULT, reinterpret_cast<const char*>(document.data()),
                               document.size()) != HTTP_STATUS_CONTINUE) {
        cups->finishDocument(CUPS_HTTP_DEFAULT, queue.c_str());
        return EIO;
    }
    cups->finishDocument(CUPS_HTTP_DEFAULT, queue.c_str());
    return cupsError(*cups);
}

int jobEnded(std::uint32_t jobId, bool& ended) {
    const CupsCalls* cups = cupslib::Cups();
    if (!cups)
        return kNoLibrary;
    ipp_t* request = cups->ippNewRequest(IPP_OP_GET_JOB_ATTRIBUTES);
    const std::string uri = "ipp://localhost/jobs/" + std::to_string(jobId);
    cups->ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "job-uri", nullptr, uri.c_str());
    cups->ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr,
                       cups->user());
    cups->ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", nullptr,
                       "job-state");
    IppMessage response(cups->doRequest(CUPS_HTTP_DEFAULT, request, "/"), IppDeleter{cups});
    if (cups->lastError() == IPP_STATUS_ERROR_NOT_FOUND) {
        ended = true;
        return 0;
    }
    if (!response)
        return cupsError(*cups) ? cupsError(*cups) : EIO;
    ipp_attribute_t* state = cups->ippFindAttribute(response.get(), "job-state", IPP_TAG_ENUM);
    ended = !state || cups->ippGetInteger(state, 0) >= IPP_JSTATE_CANCELED;
    return 0;
}

int cancelJob(const std::string& queue, std::uint32_t jobId) {
    const CupsCalls* cups = cupslib::Cups();
    if (!cups)
        return kNoLibrary;
    const ipp_status_t status =
        cups->cancelJob2(CUPS_HTTP_DEFAULT, queue.c_str(), static_cast<int>(jobId), 0);
    // An ended job ("already completed") has left the queue: it counts as done.
    if (status == IPP_STATUS_ERROR_NOT_POSSIBLE)
        return 0;
    return errorOf(status);
}

}  // namespace spool
