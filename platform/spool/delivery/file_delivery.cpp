// SPDX-License-Identifier: Apache-2.0
// A "FILE:" port: the document is appended to the target file. The file is
// opened without blocking, so a named pipe that nobody reads, or a device
// that stalls, fails the delivery or runs into the write deadline instead of
// holding the port monitor (and the ClosePrinter that waits for it) forever.
#include "document_delivery.h"
#include "file_descriptor.h"

#include <fcntl.h>

#include <cerrno>

namespace spool {

DeliveryOutcome deliverToFile(const PortTarget& target, const std::vector<std::uint8_t>& document,
                              const DeliveryPlan& plan) {
    DeliveryOutcome outcome;
    FileDescriptor file(::open(target.path.c_str(),
                               O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644));
    if (!file.valid()) {
        outcome.error = errno;
        return outcome;
    }
    outcome.error = writeAllBefore(file.get(), document.data(), document.size(), plan.writeDeadline);
    if (outcome.error == 0 && file.close() != 0)
        outcome.error = errno;
    return outcome;
}

}  // namespace spool
