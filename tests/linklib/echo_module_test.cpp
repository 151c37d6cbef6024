// SPDX-License-Identifier: Apache-2.0
// The echo module as the library uses it: loaded by the name "ICMP.DLL",
// one echo request to a loopback address.
#include "icmp_api.h"
#include "library_loader.h"

#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace {

IpAddr loopback(std::uint8_t last) {
    const std::uint8_t bytes[4] = {127, 0, 0, last};
    IpAddr address = 0;
    std::memcpy(&address, bytes, sizeof address);
    return address;
}

// The time-to-live of the first echo request to `destination` that the raw
// socket `watcher` receives within a second; 0 when none comes.
int requestTimeToLive(int watcher, IpAddr destination) {
    std::uint8_t packet[1500];
    pollfd readable{watcher, POLLIN, 0};
    for (int packets = 0; packets < 100 && poll(&readable, 1, 1000) == 1; ++packets) {
        const ssize_t received = recv(watcher, packet, sizeof packet, 0);
        if (received < 28) {
            continue;
        }
        const std::size_t icmp = std::size_t{packet[0] & 0x0Fu} * 4;
        const bool request = static_cast<std::size_t>(received) > icmp && packet[icmp] == 8;
        if (request && std::memcmp(&packet[16], &destination, 4) == 0) {
            return packet[8];
        }
    }
    return 0;
}

class EchoModule : public testing::Test {
protected:
    void SetUp() override {
        m_module = winload::LoadLibraryA("ICMP.DLL");
        ASSERT_NE(m_module, nullptr);
        m_create = winload::GetProcAddressAs<IcmpCreateFileFn>(m_module, "IcmpCreateFile");
        m_send = winload::GetProcAddressAs<IcmpSendEchoFn>(m_module, "IcmpSendEcho");
        m_close = winload::GetProcAddressAs<IcmpCloseHandleFn>(m_module, "IcmpCloseHandle");
        ASSERT_TRUE(m_create && m_send && m_close);
        m_handle = m_create();
        if (m_handle == ICMP_INVALID_HANDLE) {
            GTEST_SKIP() << "no raw ICMP socket: " << std::strerror(errno);
        }
    }
    void TearDown() override {
        if (m_handle != ICMP_INVALID_HANDLE) {
            EXPECT_NE(m_close(m_handle), 0);
        }
        if (m_module != nullptr)
            winload::FreeLibrary(m_module);
    }

    winload::HMODULE m_module = nullptr;
    IcmpCreateFileFn m_create = nullptr;
    IcmpSendEchoFn m_send = nullptr;
    IcmpCloseHandleFn m_close = nullptr;
    IcmpHandle m_handle = ICMP_INVALID_HANDLE;
};

}  // namespace

TEST_F(EchoModule, LoopbackAnswers) {
    IpOptionInformation options{};
    options.Ttl = 255;
    for (std::uint8_t last : {1, 77}) {
        IcmpEchoReply reply[1]{};
        ASSERT_EQ(m_send(m_handle, loopback(last), nullptr, 0, &options, reply, sizeof reply, 1000), 1u);
        EXPECT_EQ(reply[0].Status, IP_SUCCESS);
        EXPECT_EQ(reply[0].Address, loopback(last));
        EXPECT_EQ(reply[0].DataSize, 0);
    }
}

TEST_F(EchoModule, EchoesRequestData) {
    alignas(IcmpEchoReply) std::uint8_t buffer[sizeof(IcmpEchoReply) + 4]{};
    const std::uint8_t data[4] = {0xDE, 0xAD, 0x0A, 0x00};
    ASSERT_EQ(m_send(m_handle, loopback(1), data, sizeof data, nullptr, buffer, sizeof buffer, 1000), 1u);
    const auto* reply = reinterpret_cast<const IcmpEchoReply*>(buffer);
    ASSERT_EQ(reply->DataSize, 4);
    EXPECT_EQ(std::memcmp(reply->Data, data, 4), 0);
}

TEST_F(EchoModule, RefusesBadArguments) {
    IcmpEchoReply reply[1]{};
    const std::uint8_t data[4] = {};
    errno = 0;
    EXPECT_EQ(m_send(m_handle, loopback(1), data, sizeof data, nullptr, reply, sizeof reply, 1000), 0u)
        << "no room for the echoed data";
    EXPECT_EQ(errno, EINVAL);
    EXPECT_EQ(m_send(m_handle, loopback(1), nullptr, 0, nullptr, nullptr, 0, 1000), 0u);
    EXPECT_EQ(m_send(ICMP_INVALID_HANDLE, loopback(1), nullptr, 0, nullptr, reply, sizeof reply, 1000), 0u);
}

// Watching the requests needs a raw socket of the test's own, which an
// ordinary user does not get; the user's run of the EchoModule tests leaves
// these out.
class EchoRequestOnTheWire : public EchoModule {};

TEST_F(EchoRequestOnTheWire, LeavesWithTheTimeToLiveAsked) {
    const int watcher = socket(AF_INET, SOCK_RAW | SOCK_CLOEXEC, IPPROTO_ICMP);
    if (watcher < 0) {
        GTEST_SKIP() << "no raw ICMP socket to watch the requests with";
    }
    // An address of this test run's own on the loopback, so that requests
    // of tests running beside it are not taken for this one's.
    const unsigned pid = static_cast<unsigned>(getpid());
    const std::uint8_t bytes[4] = {127, 100, static_cast<std::uint8_t>(pid >> 8),
                                   static_cast<std::uint8_t>(pid)};
    IpAddr destination = 0;
    std::memcpy(&destination, bytes, sizeof destination);
    for (const std::uint8_t ttl : {255, 7}) {
        IpOptionInformation options{};
        options.Ttl = ttl;
        IcmpEchoReply reply[1]{};
        ASSERT_EQ(m_send(m_handle, destination, nullptr, 0, &options, reply, sizeof reply, 1000), 1u);
        EXPECT_EQ(requestTimeToLive(watcher, destination), static_cast<int>(ttl));
    }
    close(watcher);
}
