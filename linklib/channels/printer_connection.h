// SPDX-License-Identifier: Apache-2.0
// One TCP connection to a network printer, used for exactly one exchange:
// open (echo test, connect), discard stale input, send the command, receive
// the answer, close with the printer's agreement.
//
// Each step returns false on failure and records the error number of the
// first failing socket call in the system error value; timeouts and answers
// that break the framing record nothing. After open() succeeded the caller
// ends every path with close(). Nothing is allocated on the heap.
#pragma once

#include "socket_wait.h"
#include "tglink.h"

#include <cstddef>
#include <cstdint>

namespace tglink {

class PrinterConnection {
public:
    explicit PrinterConnection(std::int32_t* systemError) : m_systemError(systemError) {}
    PrinterConnection(const PrinterConnection&) = delete;
    PrinterConnection& operator=(const PrinterConnection&) = delete;

    // Runs the echo test, then connects to the target's address and port.
    // A failed open leaves nothing open.
    bool open(const PrinterTarget& target);

    // Reads and drops whatever the printer sent before the command; fails when
    // the printer is still sending after 5 s.
    bool discardInput();

    // Hands all bytes to the socket, waiting up to 5 s each time it is full.
    bool send(const std::uint8_t* bytes, std::size_t length);

    // Receives one answer ending in CR LF or LF NUL into `answer`. An answer
    // that ends before `shortest` bytes is refused like a malformed one.
    bool receiveAnswer(std::uint8_t* answer, std::size_t capacity, std::size_t shortest);

    // Shuts the sending side down, waits up to 20 s for the printer to close
    // its side, drops what is still queued and closes the socket. True only
    // when the printer closed in time and every call succeeded.
    bool close();

private:
    bool connectSocket(const PrinterTarget& target);
    bool waitForPeerClose();
    // Waits for the socket; a failing wait records its error number.
    WaitResult awaitSocket(short events, Deadline deadline);
    void recordError(int errorNumber);

    int m_socket = -1;
    std::int32_t* m_systemError;
};

}  // namespace tglink
