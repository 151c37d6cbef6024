// SPDX-License-Identifier: Apache-2.0
// The printer's two answers and how the delivery faults cut them up.
#include "answer_builder.h"
#include "answer_shaper.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using namespace tgsim;

// True when the last two bytes are CR LF or LF NUL, the two line ends these tests look for; fewer
// than two bytes never counts.
bool endsWithTerminator(const Bytes& bytes) {
    const size_t n = bytes.size();
    return n >= 2 &&
           ((bytes[n - 2] == kCr && bytes[n - 1] == kLf) || (bytes[n - 2] == kLf && bytes[n - 1] == 0));
}

// i + 2 < size stops the scan one pair short of the end, so a line end that only closes the answer
// is not found. For 228 bytes the last pair checked is 225/226, and 226/227 is skipped.
bool hasTerminatorBeforeEnd(const Bytes& bytes) {
    for (size_t i = 0; i + 2 < bytes.size(); ++i) {
        if ((bytes[i] == kCr && bytes[i + 1] == kLf) || (bytes[i] == kLf && bytes[i + 1] == 0)) {
            return true;
        }
    }
    return false;
}

// Each stored field gets a distinct non-zero value so that every offset can be checked on its own.
// The settings in use differ from the stored ones, so the checks show which of the two the answer
// is built from.
PrinterState distinctiveState() {
    PrinterState state;
    state.stored.parameterBytes = {0xA5, 0x5A, 0xC3};
    state.stored.thermalDensity = -10;
    state.stored.transferDensity = 44;
    state.stored.positionAdjustments = {-25, 300, -1, 32767, -32768, 7};
    state.stored.ipAddress = {10, 0, 0, 1};
    state.stored.subnetMask = {255, 255, 255, 0};
    state.stored.gateway = {10, 0, 0, 254};
    state.stored.dhcpBootp = 1;
    state.stored.rarp = 0;
    state.stored.port = 256;
    state.dipSwitches = {true, false, false, false, false, false, false, true, false, true};
    state.inUse.thermalDensity = 3;  // the settings in use are not what a read shows
    return state;
}

TEST(ParameterAnswerTest, PutsEveryStoredSettingAtItsOffset) {
    const Bytes a = buildParameterAnswer(distinctiveState());
    ASSERT_EQ(a.size(), 228u);
    // The first word is read big-endian; only its being non-zero is checked.
    EXPECT_NE(a[0] * 256 + a[1], 0);
    EXPECT_EQ(a[24], 0x02);  // switch 10 on, switch 9 off
    EXPECT_EQ(a[25], 0x81);  // switches 1 and 8
    EXPECT_EQ(a[34], 0xA5);
    EXPECT_EQ(a[35], 0x5A);
    EXPECT_EQ(a[38], 0xC3);
    // A thermal density of -10 in one two's-complement byte is 0xF6.
    EXPECT_EQ(a[50], 0xF6);
    EXPECT_EQ(a[51], 44);
    const Bytes positions(a.begin() + 52, a.begin() + 64);
    // Six adjustments as big-endian 16-bit two's complement: -25 gives FF E7, 300 gives 01 2C, -1
    // gives FF FF, 32767 gives 7F FF, -32768 gives 80 00, and 7 gives 00 07.
    EXPECT_EQ(positions, (Bytes{0xFF, 0xE7, 0x01, 0x2C, 0xFF, 0xFF, 0x7F, 0xFF, 0x80, 0x00, 0x00, 0x07}));
    EXPECT_EQ(a[82], 1);
    EXPECT_EQ(a[83], 0);
    const Bytes addresses(a.begin() + 84, a.begin() + 96);
    EXPECT_EQ(addresses, (Bytes{10, 0, 0, 1, 255, 255, 255, 0, 10, 0, 0, 254}));
    // Port 256 big-endian is 01 00.
    EXPECT_EQ(a[96], 0x01);
    EXPECT_EQ(a[97], 0x00);
    EXPECT_EQ(a[226], kCr);
    EXPECT_EQ(a[227], kLf);
}

TEST(ParameterAnswerTest, KeepsLineEndPairsInsideTheDataAsTheyAre) {
    // Address 10.0.0.1 puts LF NUL at 84/85; the answer is not "repaired".
    const Bytes a = buildParameterAnswer(distinctiveState());
    EXPECT_EQ(a[84], kLf);
    EXPECT_EQ(a[85], 0x00);
    EXPECT_TRUE(hasTerminatorBeforeEnd(a));
    EXPECT_TRUE(endsWithTerminator(a));
}

// A default PrinterState leaves every byte zero except the first word (taken from the built answer
// itself), the port and the closing CR LF.
TEST(ParameterAnswerTest, FactoryStateHasOnlyFirstWordPortAndLineEnd) {
    const Bytes a = buildParameterAnswer(PrinterState{});
    Bytes expected(228, 0);
    expected[0] = a[0];
    expected[1] = a[1];
    expected[96] = 0x2E;  // port 12000
    expected[97] = 0xE0;
    expected[226] = kCr;
    expected[227] = kLf;
    EXPECT_EQ(a, expected);
}

TEST(StatusAnswerTest, TwoDigitsBetweenHeaderAndLineEnd) {
    // The status is written as two ASCII decimal digits, so 5 becomes '0' '5'.
    EXPECT_EQ(buildStatusAnswer(5), (Bytes{0x01, 0x02, '0', '5', kCr, kLf}));
    EXPECT_EQ(buildStatusAnswer(99), (Bytes{0x01, 0x02, '9', '9', kCr, kLf}));
}

// With no fault the answer comes as one part, and NoAnswer gives no parts at all. SplitAnswer
// gives two parts that join back to the same bytes; the second part comes after a pause, and the
// first part stops before the line end.
TEST(AnswerShaperTest, DeliveryFaults) {
    const Bytes answer = buildParameterAnswer(PrinterState{});

    const auto plain = shapeAnswer(answer, {});
    ASSERT_EQ(plain.size(), 1u);
    EXPECT_EQ(plain[0].bytes, answer);

    EXPECT_TRUE(shapeAnswer(answer, {Fault::NoAnswer}).empty());

    const auto split = shapeAnswer(answer, {Fault::SplitAnswer});
    ASSERT_EQ(split.size(), 2u);
    EXPECT_EQ(split[0].pauseBefore.count(), 0);
    EXPECT_GT(split[1].pauseBefore.count(), 0);
    EXPECT_FALSE(endsWithTerminator(split[0].bytes));
    Bytes joined = split[0].bytes;
    joined.insert(joined.end(), split[1].bytes.begin(), split[1].bytes.end());
    EXPECT_EQ(joined, answer);
}

TEST(AnswerShaperTest, EarlyTerminatorPutsCrLfInsideButNotAtTheEndOfTheFirstPart) {
    // Both answer kinds are checked: the 228-byte parameter answer and the 6-byte status answer.
    for (const Bytes& answer : {buildParameterAnswer(PrinterState{}), buildStatusAnswer(7)}) {
        const auto parts = shapeAnswer(answer, {Fault::EarlyTerminator});
        ASSERT_EQ(parts.size(), 2u);
        const Bytes& first = parts[0].bytes;
        EXPECT_TRUE(hasTerminatorBeforeEnd(first));
        EXPECT_FALSE(endsWithTerminator(first));
        EXPECT_GT(parts[1].pauseBefore.count(), 0);
        // The two extra bytes are the inserted CR LF, so the 6-byte status answer comes out as 8
        // bytes in all.
        EXPECT_EQ(first.size() + parts[1].bytes.size(), answer.size() + 2);
    }
}

}  // namespace
