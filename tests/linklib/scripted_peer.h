// SPDX-License-Identifier: Apache-2.0
// A one-connection TCP peer on 127.0.0.1 with fixed bytes, for exchanges the
// printer simulator does not produce. It accepts one client, optionally sends
// bytes before any command, reads the command, sends the reply in one piece,
// then either closes at once or waits for the client's end of the stream and
// closes. Every wait is bounded.
#pragma once

#include "loopback_listener.h"

#include <cstdint>
#include <future>
#include <thread>
#include <vector>

namespace tglinktest {

struct PeerScript {
    std::vector<std::uint8_t> unsolicited;  // sent right after the connection is accepted
    std::vector<std::uint8_t> reply;        // sent after the command has arrived
    bool closeAfterReply = false;
};

class ScriptedPeer {
public:
    explicit ScriptedPeer(PeerScript script);
    ~ScriptedPeer();
    ScriptedPeer(const ScriptedPeer&) = delete;
    ScriptedPeer& operator=(const ScriptedPeer&) = delete;

    std::uint16_t port() const { return m_listener.port; }

    // True once the client's system has acknowledged the unsolicited bytes,
    // so they wait in its receive queue; false if that does not happen within
    // the wait.
    bool unsolicitedDelivered();

private:
    void serve();

    PeerScript m_script;
    tgtest::LoopbackListener m_listener;
    std::promise<bool> m_delivered;
    std::thread m_thread;
};

}  // namespace tglinktest
