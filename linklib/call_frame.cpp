// SPDX-License-Identifier: Apache-2.0
#include "call_frame.h"

namespace tglink {

// Any connection kind other than the spooler one gets the network answer space.
std::size_t answerLengthFor(const PrinterTarget& target, std::size_t overSpooler, std::size_t overNetwork) {
    return target.connectionKind == TG_CONNECTION_SPOOLER ? overSpooler : overNetwork;
}

// Same test as answerLengthFor, so the answer space given always matches the channel that fills
// it.
std::int32_t runExchange(const PrinterTarget& target, const Exchange& exchange, std::int32_t* systemError) {
    return target.connectionKind == TG_CONNECTION_SPOOLER ? spoolerExchange(target, exchange, systemError)
                                                          : networkExchange(target, exchange, systemError);
}

}  // namespace tglink
