#include "cups_server.h"

#include <cups/cups.h>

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

int cupsError() {
    return errorOf(cupsLastError());
}

struct IppDeleter {
    void operator()(ipp_t* message) const { ippDelete(message); }
};
using IppMessage = std::unique_ptr<ipp_t, IppDeleter>;

}  // namespace

int listQueues(std::vector<CupsQueue>& queues) {
    queues.clear();
    static const char* const kAttributes[] = {"printer-name", "printer-info", "device-uri",
                                              "printer-make-and-model", "printer-resolution-default"};
    ipp_t* request = ippNewRequest(IPP_OP_CUPS_GET_PRINTERS);
    ippAddStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes",
                  static_cast<int>(std::size(kAttributes)), nullptr, kAttributes);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr, cupsUser());
    IppMessage response(cupsDoRequest(CUPS_HTTP_DEFAULT, request, "/"));
    if (!response)
        return cupsLastError() == IPP_STATUS_ERROR_NOT_FOUND ? 0 : cupsError();
    if (cupsLastError() == IPP_STATUS_ERROR_NOT_FOUND)
        return 0;  // no queue installed
    if (int error = cupsError())
        return error;
    CupsQueue queue;
    bool inPrinter = false;
    const auto finishPrinter = [&] {
        if (inPrinter && !queue.name.empty())
            queues.push_back(queue);
        queue = CupsQueue{};
        inPrinter = false;
    };
    for (ipp_attribute_t* attribute = ippFirstAttribute(response.get()); attribute;
         attribute = ippNextAttribute(response.get())) {
        const char* name = ippGetName(attribute);
        if (!name) {
            finishPrinter();
            continue;
        }
        if (ippGetGroupTag(attribute) != IPP_TAG_PRINTER)
            continue;
        inPrinter = true;
        const std::string_view key = name;
        const char* text = ippGetString(attribute, 0, nullptr);
        if (key == "printer-name" && text)
            queue.name = text;
        else if (key == "printer-info" && text)
            queue.info = text;
        else if (key == "device-uri" && text)
            queue.deviceUri = text;
        else if (key == "printer-make-and-model" && text)
            queue.makeAndModel = text;
        else if (key == "printer-resolution-default" && ippGetValueTag(attribute) == IPP_TAG_RESOLUTION) {
            int yResolution = 0;
            ipp_res_t units = IPP_RES_PER_INCH;
            ippGetResolution(attribute, 0, &yResolution, &units);
            if (units == IPP_RES_PER_INCH && yResolution > 0 && yResolution < 32768)
                queue.yResolution = static_cast<std::int16_t>(yResolution);
        }
    }
    finishPrinter();
    return 0;
}

int createJob(const std::string& queue, const std::string& title, std::uint32_t& jobId) {
    const int id = cupsCreateJob(CUPS_HTTP_DEFAULT, queue.c_str(), title.c_str(), 0, nullptr);
    if (id <= 0)
        return cupsError() ? cupsError() : EIO;
    jobId = static_cast<std::uint32_t>(id);
    return 0;
}

int sendDocument(const std::string& queue, std::uint32_t jobId, const std::string& title,
                 const std::vector<std::uint8_t>& document) {
    if (cupsStartDocument(CUPS_HTTP_DEFAULT, queue.c_str(), static_cast<int>(jobId), title.c_str(),
                          CUPS_FORMAT_RAW, 1) != HTTP_STATUS_CONTINUE) {
        return cupsError() ? cupsError() : EIO;
    }
    if (!document.empty() &&
        cupsWriteRequestData(CUPS_HTTP_DEFAULT, reinterpret_cast<const char*>(document.data()),
                             document.size()) != HTTP_STATUS_CONTINUE) {
        cupsFinishDocument(CUPS_HTTP_DEFAULT, queue.c_str());
        return EIO;
    }
    cupsFinishDocument(CUPS_HTTP_DEFAULT, queue.c_str());
    return cupsError();
}

int jobEnded(std::uint32_t jobId, bool& ended) {
    ipp_t* request = ippNewRequest(IPP_OP_GET_JOB_ATTRIBUTES);
    const std::string uri = "ipp://localhost/jobs/" + std::to_string(jobId);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "job-uri", nullptr, uri.c_str());
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr, cupsUser());
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", nullptr, "job-state");
    IppMessage response(cupsDoRequest(CUPS_HTTP_DEFAULT, request, "/"));
    if (cupsLastError() == IPP_STATUS_ERROR_NOT_FOUND) {
        ended = true;
        return 0;
    }
    if (!response)
        return cupsError() ? cupsError() : EIO;
    ipp_attribute_t* state = ippFindAttribute(response.get(), "job-state", IPP_TAG_ENUM);
    ended = !state || ippGetInteger(state, 0) >= IPP_JSTATE_CANCELED;
    return 0;
}

int cancelJob(const std::string& queue, std::uint32_t jobId) {
    const ipp_status_t status = cupsCancelJob2(CUPS_HTTP_DEFAULT, queue.c_str(), static_cast<int>(jobId), 0);
    // An ended job ("already completed") has left the queue: it counts as done.
    if (status == IPP_STATUS_ERROR_NOT_POSSIBLE)
        return 0;
    return errorOf(status);
}

}  // namespace spool
