// SPDX-License-Identifier: Apache-2.0
// Byte-exact checks of the six commands.
#include "byte_text.h"
#include "commands.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>

using namespace tglink;
using namespace tglinktest;

namespace {

// Adapts a fixed-size command array to hexText, so a failed comparison prints both commands as hex
// bytes and not as raw memory.
template <std::size_t N>
std::string hexOf(const std::array<std::uint8_t, N>& bytes) {
    return hexText(bytes);
}

// Builds an element whose four bytes lie in memory in the order a, b, c, d on any host byte order,
// so addressElement(10, 0, 0, 1) is expected to be written as 010,000,000,001.
std::int32_t addressElement(std::uint8_t a, std::uint8_t b, std::uint8_t c, std::uint8_t d) {
    const std::uint8_t bytes[4] = {a, b, c, d};
    std::int32_t element = 0;
    std::memcpy(&element, bytes, sizeof element);
    return element;
}

}  // namespace

TEST(CommandEncoding, RequestsAndResetAreFixed) {
    EXPECT_EQ(hexOf(statusRequestCommand()), "1B 57 53 0A 00");
    // The explicit length of 11 keeps the trailing NUL in the expected text, which constructing
    // from a plain C string would drop.
    EXPECT_EQ(hexOf(parameterRequestCommand()), hexText(textBytes(std::string_view("\x1bKVT;Z2;0\n\0", 11))));
    EXPECT_EQ(hexOf(resetCommand()), "1B 5A 30 0A 00");
}

// One element set in an otherwise zero record; which byte of the command it
// changes, and to what (offset 0 means the command stays the plain head).
struct ParameterBitCase {
    const char* name;
    int element;
    std::int32_t value;
    std::size_t offset;
    std::uint8_t expected;
};

class ParameterBits : public testing::TestWithParam<ParameterBitCase> {};

TEST_P(ParameterBits, SetsExactlyItsBit) {
    const ParameterBitCase& c = GetParam();
    std::array<std::int32_t, TG_PARAM_COUNT> param{};
    param[c.element] = c.value;
    // The expected command is the encoding of an all-zero record with at most one byte replaced,
    // so the check fails if the element changes any other byte or sets a different bit.
    auto expected = encodeParameterCommand(std::array<std::int32_t, TG_PARAM_COUNT>{});
    if (c.offset != 0)
        expected[c.offset] = c.expected;
    EXPECT_EQ(hexOf(encodeParameterCommand(param)), hexOf(expected));
}

// Read together, the cases give the mapping. Most elements set their bit only for 1 (wireBreak and
// inputPrime give nothing for 2). thinPaper sets 0x40 for any non-zero value, even -1. autoStatus
// and the offset-14 elements own two bits: 1 sets the lower, 2 the upper, and 3 or -1 sets
// neither. dipSwitch1 and dipSwitch10 leave the command unchanged. Each case name becomes the test
// name, so names must stay unique.
INSTANTIATE_TEST_SUITE_P(
    EachElement, ParameterBits,
    testing::Values(ParameterBitCase{"wireBreak1", TG_wireBreakErrorAtPowerOn, 1, 10, 0x01},
                    ParameterBitCase{"wireBreak2", TG_wireBreakErrorAtPowerOn, 2, 0, 0},
                    ParameterBitCase{"paperCheck1", TG_paperCheckAtPowerOn, 1, 10, 0x02},
                    ParameterBitCase{"errorBuzzer1", TG_errorBuzzer, 1, 10, 0x04},
                    ParameterBitCase{"coverClose1", TG_coverCloseStopPosition, 1, 10, 0x08},
                    ParameterBitCase{"cutterMode1", TG_cutterMode, 1, 10, 0x10},
                    ParameterBitCase{"cutterMode2", TG_cutterMode, 2, 0, 0},
                    ParameterBitCase{"autoTop1", TG_autoTopAlignment, 1, 10, 0x20},
                    ParameterBitCase{"thinPaper1", TG_thinPaperMode, 1, 10, 0x40},
                    ParameterBitCase{"thinPaper2", TG_thinPaperMode, 2, 10, 0x40},
                    ParameterBitCase{"thinPaperMinus1", TG_thinPaperMode, -1, 10, 0x40},
                    ParameterBitCase{"blackMark7", TG_blackMarkEdge, 7, 10, 0x80},
                    ParameterBitCase{"zeroSlash1", TG_zeroSlash, 1, 11, 0x01},
                    ParameterBitCase{"startupState1", TG_startupState, 1, 11, 0x02},
                    ParameterBitCase{"feedSwitch1", TG_feedSwitchPrint, 1, 11, 0x04},
                    ParameterBitCase{"autoCutFeed1", TG_autoCutFeed, 1, 11, 0x08},
                    ParameterBitCase{"parallelAck1", TG_parallelAckWidth, 1, 11, 0x10},
                    ParameterBitCase{"inputPrime1", TG_inputPrime, 1, 11, 0x20},
                    ParameterBitCase{"inputPrime2", TG_inputPrime, 2, 0, 0},
                    ParameterBitCase{"autoStatus1", TG_autoStatusSend, 1, 11, 0x40},
                    ParameterBitCase{"autoStatus2", TG_autoStatusSend, 2, 11, 0x80},
                    ParameterBitCase{"autoStatus3", TG_autoStatusSend, 3, 0, 0},
                    ParameterBitCase{"autoStatusMinus1", TG_autoStatusSend, -1, 0, 0},
                    ParameterBitCase{"returnTime1", TG_autoCutReturnTime, 1, 14, 0x01},
                    ParameterBitCase{"returnTime2", TG_autoCutReturnTime, 2, 14, 0x02},
                    ParameterBitCase{"direction1", TG_printDirection, 1, 14, 0x04},
                    ParameterBitCase{"direction2", TG_printDirection, 2, 14, 0x08},
                    ParameterBitCase{"mirror1", TG_mirrorPrint, 1, 14, 0x10},
                    ParameterBitCase{"mirror2", TG_mirrorPrint, 2, 14, 0x20},
                    ParameterBitCase{"backFeed1", TG_backFeedSpeed, 1, 14, 0x40},
                    ParameterBitCase{"backFeed2", TG_backFeedSpeed, 2, 14, 0x80},
                    ParameterBitCase{"backFeed3", TG_backFeedSpeed, 3, 0, 0},
                    ParameterBitCase{"dipSwitch1", TG_dipSwitch1, 1, 0, 0},
                    ParameterBitCase{"dipSwitch10", TG_dipSwitch10, 1, 0, 0}),
    [](const testing::TestParamInfo<ParameterBitCase>& bitCase) { return bitCase.param.name; });

// With every element 1, offset 10 is FF because all eight of its bits take 1. Offset 11 is 7F
// because autoStatus 1 sets 0x40 but not 0x80. Offset 14 is 0x55, which is 0x01 + 0x04 + 0x10 +
// 0x40, the lower bit of each pair. Bytes 12 and 13 stay 0.
TEST(CommandEncoding, ParameterCommandWhole) {
    std::array<std::int32_t, TG_PARAM_COUNT> param{};
    param.fill(1);
    EXPECT_EQ(hexOf(encodeParameterCommand(param)),
              "1B 4B 56 54 3B 5A 32 3B 31 2C FF 7F 00 00 55 00 00 00 0A 00");
}

// Tracing the bytes: -10 becomes one byte F6, and 300 keeps only its low byte 2C (44). After that
// each value takes two big-endian bytes: -25 is FF E7, 1 is 00 01, 256 is 01 00, 70000 (0x11170)
// is cut to 11 70, and -32768 is 80 00. Two zero bytes follow before 0A 00.
TEST(CommandEncoding, AdjustmentCommandWhole) {
    const std::array<std::int32_t, TG_ADJUST_COUNT> adjust{-10, 300, -25, 0, 1, 256, 70000, -32768};
    EXPECT_EQ(hexOf(encodeAdjustmentCommand(adjust)),
              "1B 4B 56 54 3B 5A 32 3B 32 2C F6 2C FF E7 00 00 00 01 01 00 11 70 80 00 00 00 0A 00");
}

TEST(CommandEncoding, AddressBlockWhole) {
    const std::array<std::int32_t, TG_ADDRESS_COUNT> address{addressElement(10, 0, 0, 1),
                                                             addressElement(255, 255, 255, 0),
                                                             addressElement(192, 168, 0, 5),
                                                             5,
                                                             0,
                                                             256};
    // 103 bytes come from three 23-byte address commands, two 11-byte switch commands and one
    // 12-byte port command. Each address octet is written as three decimal digits with leading
    // zeros.
    const AddressCommandBlock block = encodeAddressCommands(address);
    // The length is given explicitly because the text holds NUL bytes, including the port bytes 01
    // 00.
    const std::string_view expected(
        "\x1bIP;2,010,000,000,001\n\0"
        "\x1bIP;4,255,255,255,000\n\0"
        "\x1bIP;3,192,168,000,005\n\0"
        "\x1bKVT;IH;1\n\0"
        "\x1bKVT;IH;2\n\0"
        "\x1bKVT;PN,\x01\x00\n\0",
        103);
    ASSERT_EQ(block.length, 103u);
    EXPECT_EQ(hexText(std::span(block.bytes.data(), block.length)), hexText(textBytes(expected)));
    // The block's buffer is larger than the commands, and every byte past length must stay zero.
    for (std::size_t i = block.length; i < block.bytes.size(); ++i)
        ASSERT_EQ(block.bytes[i], 0) << i;
}

// The switches and the port at the end of the block, for the values that
// need care: any non-zero switch value, ports with zero bytes or over 16 bits.
struct AddressTailCase {
    std::int32_t dhcpBootp;
    std::int32_t rarp;
    std::int32_t port;
    const char* tail;  // last 34 bytes: the two switch commands and the port command
};

class AddressTail : public testing::TestWithParam<AddressTailCase> {};

TEST_P(AddressTail, EncodesSwitchesAndPort) {
    const AddressTailCase& c = GetParam();
    // Only the last 34 bytes (11 + 11 + 12) are compared; the three address elements are 0 here.
    const std::array<std::int32_t, TG_ADDRESS_COUNT> address{0, 0, 0, c.dhcpBootp, c.rarp, c.port};
    const AddressCommandBlock block = encodeAddressCommands(address);
    ASSERT_EQ(block.length, 103u);
    EXPECT_EQ(hexText(std::span(block.bytes.data() + 103 - 34, 34)), c.tail);
}

// The first switch byte is 30 for 0 and 31 for any other value (5 here). The second is 32 for 0
// and 33 for any other value (-1 here). The port is the low 16 bits, big-endian: 12000 = 0x2EE0
// gives 2E E0, 70000 = 0x11170 gives 11 70, and 0 gives two NUL bytes.
INSTANTIATE_TEST_SUITE_P(
    Values, AddressTail,
    testing::Values(AddressTailCase{0, 0, 12000,
                                    "1B 4B 56 54 3B 49 48 3B 30 0A 00 1B 4B 56 54 3B 49 48 3B 32 0A 00 "
                                    "1B 4B 56 54 3B 50 4E 2C 2E E0 0A 00"},
                    AddressTailCase{5, -1, 256,
                                    "1B 4B 56 54 3B 49 48 3B 31 0A 00 1B 4B 56 54 3B 49 48 3B 33 0A 00 "
                                    "1B 4B 56 54 3B 50 4E 2C 01 00 0A 00"},
                    AddressTailCase{1, 1, 70000,
                                    "1B 4B 56 54 3B 49 48 3B 31 0A 00 1B 4B 56 54 3B 49 48 3B 33 0A 00 "
                                    "1B 4B 56 54 3B 50 4E 2C 11 70 0A 00"},
                    AddressTailCase{0, 0, 0,
                                    "1B 4B 56 54 3B 49 48 3B 30 0A 00 1B 4B 56 54 3B 49 48 3B 32 0A 00 "
                                    "1B 4B 56 54 3B 50 4E 2C 00 00 0A 00"}));
