// SPDX-License-Identifier: Apache-2.0
#include "scripted_peer.h"

#include <arpa/inet.h>
#include <linux/sockios.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <stdexcept>

namespace tglinktest {

namespace {

// Bounds each poll wait and also the acknowledgement loop, which checks once a millisecond up to
// 30000 times, so at least about 30 s before giving up.
constexpr int kWaitMs = 30000;

// poll returns 1 when the socket has any event, including a hang-up, so true can also mean the
// peer has closed and the following recv returns 0; a timeout (0) or an error (-1) gives false.
bool readable(int socket) {
    pollfd entry{socket, POLLIN, 0};
    return poll(&entry, 1, kWaitMs) == 1;
}

// Waits until nothing sent on `socket` is left unacknowledged, checking the
// send queue once a millisecond for at most the usual wait.
bool acknowledged(int socket) {
    for (int check = 0; check < kWaitMs; ++check) {
        int unacknowledged = 0;
        if (ioctl(socket, SIOCOUTQ, &unacknowledged) != 0)
            return false;
        if (unacknowledged == 0)
            return true;
        // poll with no descriptors just sleeps for one millisecond between checks of the send
        // queue.
        poll(nullptr, 0, 1);
    }
    return false;
}

}  // namespace

ScriptedPeer::ScriptedPeer(PeerScript script)
    : m_script(std::move(script)), m_listener(tgtest::listenOnLoopback(1)) {
    m_thread = std::thread([this] { serve(); });
}

ScriptedPeer::~ScriptedPeer() {
    shutdown(m_listener.socket.get(), SHUT_RDWR);  // wakes an accept that never got a client
    // Joining here, before the members are destroyed, keeps serve from touching a destroyed
    // promise, script or listener.
    m_thread.join();
}

bool ScriptedPeer::unsolicitedDelivered() {
    // A promise hands out its future only once, so a second call throws std::future_error; call
    // this at most once per peer.
    auto delivered = m_delivered.get_future();
    return delivered.wait_for(std::chrono::milliseconds(kWaitMs)) == std::future_status::ready &&
           delivered.get();
}

void ScriptedPeer::serve() {
    // If no client comes within the wait, the promise is still set, to false, so
    // unsolicitedDelivered never waits on a promise that is never fulfilled.
    if (!readable(m_listener.socket.get())) {
        m_delivered.set_value(false);
        return;
    }
    const int client = accept4(m_listener.socket.get(), nullptr, nullptr, SOCK_CLOEXEC);
    if (client < 0) {
        m_delivered.set_value(false);
        return;
    }
    const auto& unsolicited = m_script.unsolicited;
    // An empty unsolicited list counts as sent without calling send; a short send counts as
    // failure, and MSG_NOSIGNAL turns a closed client into an error instead of SIGPIPE.
    const bool sent = unsolicited.empty() || send(client, unsolicited.data(), unsolicited.size(),
                                                  MSG_NOSIGNAL) == static_cast<ssize_t>(unsolicited.size());
    m_delivered.set_value(sent && acknowledged(client));

    std::uint8_t buffer[512];
    // Only the first recv is taken as the command, whatever its length up to 512 bytes.
    if (readable(client) && recv(client, buffer, sizeof buffer, 0) > 0) {
        send(client, m_script.reply.data(), m_script.reply.size(), MSG_NOSIGNAL);
        // Drains until the client ends its stream, an error occurs or the wait runs out, so the
        // close comes after the client's end.
        while (!m_script.closeAfterReply && readable(client) && recv(client, buffer, sizeof buffer, 0) > 0) {
        }
    }
    close(client);
}

}  // namespace tglinktest
