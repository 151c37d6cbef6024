// SPDX-License-Identifier: Apache-2.0
#include "cups_queue.h"

#include <algorithm>

namespace spool {

// A queue without a description shows under its queue name. With one, it shows under the
// description unless another queue has the same description or is named by it; two queues both
// described "T4103" both show under their queue names.
std::string visibleName(const CupsQueue& queue, const std::vector<CupsQueue>& all) {
    if (queue.info.empty())
        return queue.name;
    const auto sharesIt = [&](const CupsQueue& other) {
        // By the queue name, which CUPS keeps unique: `queue` may be a copy
        // of its entry in `all`.
        return other.name != queue.name && (other.name == queue.info || other.info == queue.info);
    };
    return std::any_of(all.begin(), all.end(), sharesIt) ? queue.name : queue.info;
}

// Each queue's visible name is worked out against the whole list, and the first match is returned.
std::optional<CupsQueue> findQueue(std::string_view name, const std::vector<CupsQueue>& all) {
    for (const auto& queue : all) {
        if (visibleName(queue, all) == name)
            return queue;
    }
    return std::nullopt;
}

bool usesReplyBackend(std::string_view deviceUri) {
    return deviceUri.starts_with("tg410:");
}

std::string portDescription(std::string_view deviceUri) {
    if (deviceUri.starts_with("tg410://") || deviceUri.starts_with("socket://"))
        return "標準の TCP/IP ポート";
    if (usesReplyBackend(deviceUri))
        return "USB の仮想プリンタ ポート";
    return "ローカル ポート";
}

PrinterDefinition definitionOf(const CupsQueue& queue, const std::vector<CupsQueue>& all) {
    PrinterDefinition printer;
    printer.name = visibleName(queue, all);
    printer.driverName = queue.makeAndModel;
    printer.portName = queue.deviceUri;
    printer.attributes = PRINTER_ATTRIBUTE_LOCAL;
    if (usesReplyBackend(queue.deviceUri))
        printer.attributes |= PRINTER_ATTRIBUTE_ENABLE_BIDI;
    // listQueues leaves 0 when the queue gives no usable dots-per-inch resolution, which falls
    // back to kDefaultResolution.
    printer.yResolution = queue.yResolution > 0 ? queue.yResolution : kDefaultResolution;
    return printer;
}

}  // namespace spool
