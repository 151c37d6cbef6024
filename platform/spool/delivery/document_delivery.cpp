// SPDX-License-Identifier: Apache-2.0
#include "document_delivery.h"

#include <cerrno>

namespace spool {

DeliveryOutcome deliverDocument(const PortTarget& target, const std::vector<std::uint8_t>& document,
                                const DeliveryPlan& plan) {
    // TCP and Unix targets share the socket path; only the address inside the target tells them
    // apart.
    switch (target.kind) {
        case PortTarget::Kind::Tcp:
        case PortTarget::Kind::Unix:
            return deliverToSocket(target, document, plan);
        case PortTarget::Kind::Device:
            return deliverToDevice(target, document, plan);
        case PortTarget::Kind::File:
            return deliverToFile(target, document, plan);
    }
    // Reached only for a kind value outside the enumerators; it reports EINVAL with no failure
    // text and no reply.
    return DeliveryOutcome{EINVAL, {}, {}};
}

}  // namespace spool
