// SPDX-License-Identifier: Apache-2.0
// A printer device such as /dev/usb/lp0: write the document, then read the
// reply from the same device until the reply deadline. Input left over from
// an earlier exchange is drained first, so a late reply is never taken for
// the answer to this document.
#include "device_open_failure.h"
#include "document_delivery.h"
#include "file_descriptor.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>

namespace spool {
namespace {

// Stale input read away before a reading document, at most.
constexpr std::size_t kDrainLimit = 65536;

void drainPendingInput(int fd) {
    std::vector<std::uint8_t> stale;
    readUntilClosed(fd, std::chrono::steady_clock::now(), kDrainLimit, stale);
}

}  // namespace

DeliveryOutcome deliverToDevice(const PortTarget& target, const std::vector<std::uint8_t>& document,
                                const DeliveryPlan& plan) {
    DeliveryOutcome outcome;
    const int access = plan.wantReply ? O_RDWR : O_WRONLY;
    FileDescriptor device(::open(target.path.c_str(), access | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (!device.valid()) {
        outcome.error = errno;
        outcome.failure = deviceOpenFailure(target.path, outcome.error, deviceGroup(target.path));
        return outcome;
    }
    // Only a device: a path that names a regular file or a folder is refused
    // before anything is written to it (the tg410 backend opens it as root).
    struct stat status {};
    if (::fstat(device.get(), &status) != 0 || !S_ISCHR(status.st_mode)) {
        outcome.error = ENODEV;
        outcome.failure = target.path + " is not a printer device";
        return outcome;
    }
    if (plan.wantReply)
        drainPendingInput(device.get());
    outcome.error =
        writeAllBefore(device.get(), document.data(), document.size(), plan.writeDeadline, plan.stallWait);
    if (outcome.error == 0 && plan.wantReply) {
        outcome.error = readUntilClosed(device.get(), plan.replyDeadline, kReplyCapacity, outcome.reply);
    }
    return outcome;
}

}  // namespace spool
