// SPDX-License-Identifier: Apache-2.0
// The network channel: one complete exchange on its own TCP connection.
#include "channel.h"
#include "printer_connection.h"

namespace tglink {

std::int32_t networkExchange(const PrinterTarget& target, const Exchange& exchange,
                             std::int32_t* systemError) {
    PrinterConnection connection(systemError);
    if (!connection.open(target))
        return TG_ERR_NETWORK;
    const bool exchanged =
        connection.discardInput() && connection.send(exchange.command, exchange.commandLength) &&
        (exchange.answer == nullptr ||
         connection.receiveAnswer(exchange.answer, exchange.answerLength, exchange.shortestAnswer));
    // The connection is closed on every path; after a failure its result
    // does not change the code.
    const bool closed = connection.close();
    return exchanged && closed ? TG_OK : TG_ERR_NETWORK;
}

}  // namespace tglink
