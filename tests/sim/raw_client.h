// SPDX-License-Identifier: Apache-2.0
// A bare client for end-to-end checks of the simulator: connects, sends
// bytes, and receives with bounded waits. Failures throw std::runtime_error.
#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

namespace tgtest {

using Bytes = std::vector<uint8_t>;

class RawClient {
public:
    static RawClient tcp(uint16_t port);  // 127.0.0.1:port
    static RawClient unixSocket(const std::string& path);
    ~RawClient();
    RawClient(RawClient&& other) noexcept;
    RawClient(const RawClient&) = delete;
    RawClient& operator=(const RawClient&) = delete;
    RawClient& operator=(RawClient&&) = delete;

    void send(const Bytes& bytes);
    void shutdownSending();

    // Receives until the bytes end in CR LF or LF NUL.
    Bytes receiveAnswer();
    // Receives whatever arrives until the simulator closes the connection.
    Bytes receiveUntilClosed();
    // Whether the simulator has closed its end, without waiting.
    bool closedByPeer();

    static constexpr std::chrono::milliseconds kWait{5000};

private:
    explicit RawClient(int fd) : m_fd(fd) {}
    // One receive, waiting at most kWait; empty at the end of the stream.
    Bytes receiveSome();

    int m_fd;
};

// The simulator's command bytes, written out as a client sends them.
Bytes statusRequest();
Bytes parameterRequest();
Bytes concat(std::initializer_list<Bytes> parts);
Bytes textBytes(const std::string& text);

}  // namespace tgtest
