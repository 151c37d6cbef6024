// SPDX-License-Identifier: Apache-2.0
// The six functions against a printer on the network: the printer simulator
// on 127.0.0.1 with its deliberate faults, and a scripted peer for answers
// the simulator never gives.
#include "byte_text.h"
#include "open_descriptor_count.h"
#include "scripted_peer.h"
#include "sim_process.h"
#include "tglink.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <string>

using namespace tglinktest;

namespace {

constexpr std::int32_t kUntouched = 4711;

PrinterTarget loopbackTarget(std::uint16_t port) {
    PrinterTarget target{};
    target.connectionKind = TG_CONNECTION_NETWORK;
    target.ipAddress[0] = 127;
    target.ipAddress[3] = 1;
    target.port = port;
    return target;
}

std::int32_t addressElement(std::uint8_t a, std::uint8_t b, std::uint8_t c, std::uint8_t d) {
    const std::uint8_t bytes[4] = {a, b, c, d};
    std::int32_t element = 0;
    std::memcpy(&element, bytes, sizeof element);
    return element;
}

struct Records {
    std::array<std::int32_t, TG_PARAM_COUNT> param{};
    std::array<std::int32_t, TG_ADJUST_COUNT> adjust{};
    std::array<std::int32_t, TG_ADDRESS_COUNT> address{};
    std::int32_t systemError = kUntouched;

    std::int32_t read(const PrinterTarget& target) {
        param.fill(kUntouched);
        adjust.fill(kUntouched);
        address.fill(kUntouched);
        return DllGetPrinterParam(&target, param.data(), adjust.data(), address.data(), &systemError);
    }

    bool allZero() const {
        for (auto v : param)
            if (v != 0)
                return false;
        for (auto v : adjust)
            if (v != 0)
                return false;
        for (auto v : address)
            if (v != 0)
                return false;
        return true;
    }
};

// A loopback port on which nobody listens.
std::uint16_t closedPort() {
    const int probe = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    bind(probe, reinterpret_cast<sockaddr*>(&address), sizeof address);
    getsockname(probe, reinterpret_cast<sockaddr*>(&address), &size);
    close(probe);
    return ntohs(address.sin_port);
}

class NetworkPrinter : public testing::Test {
protected:
    tgtest::SimProcess m_sim;
    PrinterTarget m_target = loopbackTarget(m_sim.port());

    void fault(const std::string& name) { ASSERT_EQ(m_sim.control("fault " + name), "ok"); }
};

}  // namespace

TEST_F(NetworkPrinter, ReadsStatusAndSettings) {
    ASSERT_EQ(m_sim.control("status 7"), "ok");
    std::int32_t status = kUntouched;
    std::int32_t systemError = kUntouched;
    EXPECT_EQ(DllGetPrinterStatus(&m_target, &status, &systemError), TG_OK);
    EXPECT_EQ(status, 7);
    EXPECT_EQ(systemError, 0);

    ASSERT_EQ(m_sim.control("dip 3 1"), "ok");
    ASSERT_EQ(m_sim.control("dip 10 1"), "ok");
    Records r;
    EXPECT_EQ(r.read(m_target), TG_OK);
    EXPECT_EQ(r.systemError, 0);
    EXPECT_EQ(r.param[TG_dipSwitch3], 1);
    EXPECT_EQ(r.param[TG_dipSwitch10], 1);
    EXPECT_EQ(r.param[TG_dipSwitch4], 0);
}

// What is sent comes back on the next read, as the printer understood it.
TEST_F(NetworkPrinter, SetThenReadBack) {
    std::array<std::int32_t, TG_PARAM_COUNT> param{};
    param[TG_errorBuzzer] = 1;
    param[TG_thinPaperMode] = 2;  // any non-zero value sets this bit
    param[TG_autoStatusSend] = 2;
    param[TG_backFeedSpeed] = 3;  // no such option: neither bit
    param[TG_mirrorPrint] = 1;
    const std::array<std::int32_t, TG_ADJUST_COUNT> adjust{-10, 300, -25, 0, 1, 256, -32768, 32767};
    const std::array<std::int32_t, TG_ADDRESS_COUNT> address{addressElement(10, 0, 0, 1),
                                                             addressElement(255, 255, 0, 0),
                                                             addressElement(10, 0, 0, 254),
                                                             5,
                                                             0,
                                                             12000};

    std::int32_t systemError = kUntouched;
    EXPECT_EQ(DllSetPrinterParam(&m_target, param.data(), &systemError), TG_OK);
    EXPECT_EQ(systemError, 0);
    EXPECT_EQ(DllSetPrinterAdjust(&m_target, adjust.data(), &systemError), TG_OK);
    EXPECT_EQ(DllSetPrinterAdd(&m_target, address.data(), &systemError), TG_OK);
    EXPECT_EQ(DllResetPrinter(&m_target, &systemError), TG_OK);
    EXPECT_EQ(systemError, 0);

    Records r;
    ASSERT_EQ(r.read(m_target), TG_OK);
    std::array<std::int32_t, TG_PARAM_COUNT> expectedParam = param;
    expectedParam[TG_thinPaperMode] = 1;
    expectedParam[TG_backFeedSpeed] = 0;
    for (int e = TG_wireBreakErrorAtPowerOn; e < TG_PARAM_COUNT; ++e) {
        EXPECT_EQ(r.param[e], expectedParam[e]) << "element " << e;
    }
    EXPECT_EQ(r.adjust, (std::array<std::int32_t, TG_ADJUST_COUNT>{-10, 44, -25, 0, 1, 256, -32768, 32767}));
    EXPECT_EQ(r.address, (std::array<std::int32_t, TG_ADDRESS_COUNT>{
                             addressElement(10, 0, 0, 1), addressElement(255, 255, 0, 0),
                             addressElement(10, 0, 0, 254), 1, 0, 12000}));
}

// A printer that misbehaves: what each reading or writing call returns, and
// that the system error value stays 0 because no system call failed.
TEST_F(NetworkPrinter, Faults) {
    enum class Call {
        ReadSettings,
        ReadStatus,
        Reset
    };
    const struct {
        const char* fault;
        Call call;
        std::int32_t expected;
        bool noSystemError;  // a printer closing at once may also reset the connection
    } cases[] = {
        {"zero-first-word", Call::ReadSettings, TG_ERR_PARAM_ANSWER, true},
        {"split-answer", Call::ReadSettings, TG_OK, true},
        {"split-answer", Call::ReadStatus, TG_OK, true},
        {"early-terminator", Call::ReadSettings, TG_ERR_NETWORK, true},
        {"unsolicited-bytes", Call::Reset, TG_OK, true},
        {"close-at-once", Call::ReadSettings, TG_ERR_NETWORK, false},
        {"close-at-once", Call::Reset, TG_ERR_NETWORK, false},
        {"no-answer", Call::ReadStatus, TG_ERR_NETWORK, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fault);
        fault("none");
        fault(c.fault);
        const int descriptorsBefore = tgtest::openDescriptorCount();
        Records r;
        std::int32_t status = kUntouched;
        std::int32_t result = 0;
        switch (c.call) {
            case Call::ReadSettings:
                result = r.read(m_target);
                if (result != TG_OK) {
                    EXPECT_TRUE(r.allZero());
                }
                break;
            case Call::ReadStatus:
                result = DllGetPrinterStatus(&m_target, &status, &r.systemError);
                if (result != TG_OK) {
                    EXPECT_EQ(status, kUntouched);
                }
                break;
            case Call::Reset:
                result = DllResetPrinter(&m_target, &r.systemError);
                break;
        }
        EXPECT_EQ(result, c.expected);
        if (c.noSystemError) {
            EXPECT_EQ(r.systemError, 0);
        }
        EXPECT_EQ(tgtest::openDescriptorCount(), descriptorsBefore);
    }
}

// The command reaches a printer that never closes its end: the closing
// handshake waits its full 20 seconds and the call fails, with no system
// error because nothing but the wait failed.
TEST_F(NetworkPrinter, PrinterKeepingTheConnectionOpenFailsAfterCloseWait) {
    fault("keep-open");
    const int descriptorsBefore = tgtest::openDescriptorCount();
    std::array<std::int32_t, TG_PARAM_COUNT> param{};
    std::int32_t systemError = kUntouched;
    EXPECT_EQ(DllSetPrinterParam(&m_target, param.data(), &systemError), TG_ERR_NETWORK);
    EXPECT_EQ(systemError, 0);
    EXPECT_EQ(tgtest::openDescriptorCount(), descriptorsBefore);
}

TEST(NetworkChannel, RefusedConnection) {
    const PrinterTarget target = loopbackTarget(closedPort());
    const int descriptorsBefore = tgtest::openDescriptorCount();
    std::int32_t systemError = kUntouched;
    EXPECT_EQ(DllResetPrinter(&target, &systemError), TG_ERR_NETWORK);
    EXPECT_EQ(systemError, ECONNREFUSED);
    EXPECT_EQ(tgtest::openDescriptorCount(), descriptorsBefore);
}

// Answers by their framing, each sent in one piece.
TEST(NetworkChannel, AnswerFraming) {
    std::string fullParameterAnswer(228, 'A');
    std::string parameterAnswerEndingLfNul(226, 'A');
    parameterAnswerEndingLfNul += std::string("\n\0", 2);
    const struct {
        const char* name;
        bool readsStatus;
        Bytes reply;
        bool closeAfterReply;
        std::int32_t expected;
    } cases[] = {
        {"status ending LF NUL", true, hexBytes("01 02 30 35 0A 00"), false, TG_OK},
        {"status ending CR LF", true, hexBytes("01 02 31 32 0D 0A"), false, TG_OK},
        {"status not starting 01 02", true, hexBytes("01 03 30 35 0D 0A"), false, TG_ERR_STATUS_ANSWER},
        {"status of 14 bytes, no end inside 13", true, hexBytes("01 02 30 35 41 41 41 41 41 41 41 41 0D 0A"),
         false, TG_ERR_NETWORK},
        {"status cut short by the printer", true, hexBytes("01 02 30"), true, TG_ERR_NETWORK},
        {"settings ending LF NUL", false, textBytes(parameterAnswerEndingLfNul), false, TG_OK},
        {"settings filling the buffer without an end", false, textBytes(fullParameterAnswer), false,
         TG_ERR_NETWORK},
        // The port at offsets 96 and 97 is the last field that is decoded.
        {"settings of 98 bytes", false, textBytes(std::string(96, 'A') + "\r\n"), false, TG_OK},
        // A status message in place of the settings, as a printer that sends
        // its status on its own may put in front of the answer: taken as the
        // answer it would read back all-zero settings as a success.
        {"settings answer that is a status message", false, hexBytes("01 02 30 30 0D 0A"), false,
         TG_ERR_NETWORK},
        {"settings of 97 bytes", false, textBytes(std::string(95, 'A') + "\r\n"), false, TG_ERR_NETWORK},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Counted around the peer's whole life: its thread may still hold the
        // accepted connection for a moment after the call has returned.
        const int descriptorsBefore = tgtest::openDescriptorCount();
        {
            ScriptedPeer peer({.unsolicited = {}, .reply = c.reply, .closeAfterReply = c.closeAfterReply});
            const PrinterTarget target = loopbackTarget(peer.port());
            std::int32_t systemError = kUntouched;
            std::int32_t result = 0;
            if (c.readsStatus) {
                std::int32_t status = kUntouched;
                result = DllGetPrinterStatus(&target, &status, &systemError);
                if (result == TG_OK) {
                    EXPECT_EQ(status, c.reply[2] == '0' ? 5 : 12);
                }
            } else {
                Records r;
                result = r.read(target);
                systemError = r.systemError;
                if (result != TG_OK) {
                    EXPECT_TRUE(r.allZero());
                }
            }
            EXPECT_EQ(result, c.expected);
            // A printer that has closed may reset the client's closing handshake.
            if (!c.closeAfterReply) {
                EXPECT_EQ(systemError, 0);
            }
        }
        EXPECT_EQ(tgtest::openDescriptorCount(), descriptorsBefore);
    }
}
