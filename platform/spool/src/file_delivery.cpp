// A "FILE:" port: the document is appended to the target file.
#include "document_delivery.h"
#include "file_descriptor.h"

#include <cerrno>
#include <fcntl.h>

namespace spool {

// Opens the target for appending, creating it with mode 0644 when absent, and writes the whole
// document before plan.writeDeadline; error stays 0 on success, else holds an errno value.
DeliveryOutcome deliverToFile(const PortTarget& target, const std::vector<std::uint8_t>& document,
                              const DeliveryPlan& plan) {
    DeliveryOutcome outcome;
    FileDescriptor file(::open(target.path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644));
    if (!file.valid()) {
        outcome.error = errno;
        return outcome;
    }
    outcome.error = writeAllBefore(file.get(), document.data(), document.size(), plan.writeDeadline);
    // Close can report a failed write, so its error counts only when the writes succeeded.
    if (outcome.error == 0 && file.close() != 0) outcome.error = errno;
    return outcome;
}

}  // namespace spool
