// SPDX-License-Identifier: Apache-2.0
// Delivering one document to a port's target, and collecting the printer's
// reply when the document asks for one. One function per kind of target.
#pragma once

#include "deadline_io.h"
#include "port_target.h"

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

namespace spool {

// Largest reply the port monitor keeps; printer replies are far shorter.
inline constexpr std::size_t kReplyCapacity = 4096;
// How long connecting and writing may take for a document that asks no reply.
inline constexpr std::chrono::seconds kWriteWait{10};
// How long a socket peer may take to close after a document that asks no
// reply (see DeliveryPlan::closeWait).
inline constexpr std::chrono::milliseconds kCloseWait{80};

struct DeliveryPlan {
    bool wantReply = false;
    Deadline writeDeadline;  // for connecting and writing
    // When set, writing goes on past writeDeadline while the printer keeps
    // taking data, and fails once it has taken nothing for this long.
    std::chrono::milliseconds stallWait{0};
    Deadline replyDeadline;  // for the reply, when one is wanted
    // Without a reply: how long a socket peer may take to close after the
    // document, so that it has taken the document in before the next one.
    std::chrono::milliseconds closeWait{0};
};

struct DeliveryOutcome {
    int error = 0;        // errno value of the failing step, 0 when delivered
    std::string failure;  // the failure in words, where more can be said than the error's name
    std::vector<std::uint8_t> reply;
};

DeliveryOutcome deliverDocument(const PortTarget& target, const std::vector<std::uint8_t>& document,
                                const DeliveryPlan& plan);

DeliveryOutcome deliverToSocket(const PortTarget& target, const std::vector<std::uint8_t>& document,
                                const DeliveryPlan& plan);
DeliveryOutcome deliverToDevice(const PortTarget& target, const std::vector<std::uint8_t>& document,
                                const DeliveryPlan& plan);
DeliveryOutcome deliverToFile(const PortTarget& target, const std::vector<std::uint8_t>& document,
                              const DeliveryPlan& plan);

}  // namespace spool
