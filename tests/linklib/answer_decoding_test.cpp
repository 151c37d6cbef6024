// SPDX-License-Identifier: Apache-2.0
// Decoding the parameter and status answers, and where a TCP answer ends.
#include "answer_framing.h"
#include "byte_text.h"
#include "commands.h"
#include "parameter_answer.h"
#include "status_answer.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <optional>

using namespace tglink;
using namespace tglinktest;

namespace {

using Answer = std::array<std::uint8_t, kParameterAnswerLength>;

// Holds the three output arrays the parameter decoder fills, sized by the library's element
// counts.
struct Records {
    std::array<std::int32_t, TG_PARAM_COUNT> param{};
    std::array<std::int32_t, TG_ADJUST_COUNT> adjust{};
    std::array<std::int32_t, TG_ADDRESS_COUNT> address{};
};

Records decoded(const Answer& answer) {
    Records records;
    // Prefilling with -7 makes any element the decoder skipped show up as -7 in a failure.
    records.param.fill(-7);  // the decoder writes every element
    records.adjust.fill(-7);
    records.address.fill(-7);
    decodeParameterAnswer(answer, records.param, records.adjust, records.address);
    return records;
}

// The smallest answer that passes validation: all zero except byte 1, so the first word is
// nonzero.
Answer validAnswer() {
    Answer answer{};
    answer[1] = 0x01;
    return answer;
}

}  // namespace

// Validity rests only on the first two bytes. 0x55 everywhere else does not help while both are
// zero, and either byte being nonzero is enough.
TEST(ParameterAnswer, ValidOnlyWithNonZeroFirstWord) {
    Answer answer{};
    answer.fill(0x55);
    answer[0] = 0x00;
    answer[1] = 0x00;
    EXPECT_FALSE(isValidParameterAnswer(answer)) << "plausible rest, zero first word";
    answer[1] = 0x01;
    EXPECT_TRUE(isValidParameterAnswer(answer));
    answer[0] = 0x01;
    answer[1] = 0x00;
    EXPECT_TRUE(isValidParameterAnswer(answer));
}

TEST(ParameterAnswer, DipSwitches) {
    Answer answer = validAnswer();
    answer[25] = 0b1010'0101;  // switches 1, 3, 6, 8
    answer[24] = 0b1111'1110;  // switch 10 only; higher bits mean nothing
    const Records r = decoded(answer);
    const std::array<std::int32_t, 10> expected{1, 0, 1, 0, 0, 1, 0, 1, 0, 1};
    // The switches come out in param[0] to param[9]. Byte 25 = 0b1010'0101 has bits 0, 2, 5 and 7
    // set, which the expected array reads as switches 1, 3, 6 and 8 at indexes 0, 2, 5 and 7.
    for (int sw = 0; sw < 10; ++sw)
        EXPECT_EQ(r.param[sw], expected[sw]) << "switch " << sw + 1;
}

// The bit pairs of p2 all read the same way: first bit only 1, second only 2,
// neither or both 0.
TEST(ParameterAnswer, ThreeWayPairs) {
    const struct {
        std::uint8_t p2;
        std::int32_t expected;
    } cases[] = {{0x00, 0}, {0x55, 1}, {0xAA, 2}, {0xFF, 0}};
    for (const auto& c : cases) {
        Answer answer = validAnswer();
        answer[38] = c.p2;
        const Records r = decoded(answer);
        for (int element : {TG_autoCutReturnTime, TG_printDirection, TG_mirrorPrint, TG_backFeedSpeed}) {
            EXPECT_EQ(r.param[element], c.expected) << "p2 " << int{c.p2} << " element " << element;
        }
    }
    Answer answer = validAnswer();
    // 0xC0 sets the top two bits of byte 35. With both set, autoStatusSend must decode to 0.
    answer[35] = 0xC0;
    EXPECT_EQ(decoded(answer).param[TG_autoStatusSend], 0) << "both bits of autoStatusSend";
}

// Whatever the encoder sends, the printer echoes in p0 p1 p2; reading it back
// gives the record as the printer understood it.
TEST(ParameterAnswer, ReadsBackWhatWasSent) {
    struct Case {
        int element;
        std::int32_t sent;
        std::int32_t readBack;
    };
    // Values outside an element's range collapse to what the printer would store. errorBuzzer 2
    // and backFeedSpeed -1 read back 0, thinPaperMode 2 and blackMarkEdge -3 read back 1, and
    // autoStatusSend 3 reads back 0.
    const Case cases[] = {
        {TG_errorBuzzer, 1, 1},    {TG_errorBuzzer, 2, 0},
        {TG_thinPaperMode, 2, 1},  {TG_blackMarkEdge, -3, 1},
        {TG_autoStatusSend, 2, 2}, {TG_autoStatusSend, 3, 0},
        {TG_backFeedSpeed, 2, 2},  {TG_backFeedSpeed, -1, 0},
        {TG_printDirection, 1, 1}, {TG_coverCloseStopPosition, 1, 1},
        {TG_inputPrime, 1, 1},     {TG_mirrorPrint, 2, 2},
    };
    for (const Case& c : cases) {
        std::array<std::int32_t, TG_PARAM_COUNT> param{};
        param[c.element] = c.sent;
        const auto command = encodeParameterCommand(param);
        Answer answer = validAnswer();
        // Command bytes 10, 11 and 14 are copied to answer bytes 34, 35 and 38. This places the
        // encoded p0, p1 and p2 where the decoder reads them.
        answer[34] = command[10];
        answer[35] = command[11];
        answer[38] = command[14];
        const Records r = decoded(answer);
        // Every other element must stay 0, so a sent value may not spill into a neighbouring
        // element.
        for (int e = 0; e < TG_PARAM_COUNT; ++e) {
            EXPECT_EQ(r.param[e], e == c.element ? c.readBack : 0)
                << "element " << c.element << " sent " << c.sent << ", looking at " << e;
        }
    }
}

TEST(ParameterAnswer, AdjustmentsAreSigned) {
    Answer answer = validAnswer();
    const Bytes positions = hexBytes("FF E7 80 00 7F FF 00 01 01 00 FF FF");
    answer[50] = 0xF6;
    answer[51] = 0x2C;
    std::copy(positions.begin(), positions.end(), answer.begin() + 52);
    const Records r = decoded(answer);
    // Bytes 50 and 51 are single signed bytes: F6 gives -10 and 2C gives 44. From byte 52, each
    // element is two bytes, high byte first and signed. For example, FF E7 gives -25, 80 00 gives
    // -32768 and 01 00 gives 256.
    EXPECT_EQ(r.adjust, (std::array<std::int32_t, TG_ADJUST_COUNT>{-10, 44, -25, -32768, 32767, 1, 256, -1}));

    // 0x80 and 0x7F are the limits of a signed byte, -128 and 127.
    answer[50] = 0x80;
    answer[51] = 0x7F;
    const Records extremes = decoded(answer);
    EXPECT_EQ(extremes.adjust[TG_thermalDensity], -128);
    EXPECT_EQ(extremes.adjust[TG_transferDensity], 127);
}

TEST(ParameterAnswer, AddressBytesKeepTheirOrder) {
    Answer answer = validAnswer();
    const Bytes tail = hexBytes("C8 07 0A 00 00 01 FF FF FF 00 C0 A8 00 05 FF FE");
    // Byte 82 goes to dhcpBootp as an unsigned byte and byte 83 to rarp. The next twelve bytes are
    // copied unchanged into the memory of the first three elements. The last two, FF FE, give port
    // 65534, high byte first.
    std::copy(tail.begin(), tail.end(), answer.begin() + 82);
    const Records r = decoded(answer);
    std::uint8_t bytes[12];
    std::memcpy(bytes, r.address.data(), sizeof bytes);
    EXPECT_EQ(hexText(bytes), "0A 00 00 01 FF FF FF 00 C0 A8 00 05");
    EXPECT_EQ(r.address[TG_dhcpBootp], 200) << "unsigned byte";
    EXPECT_EQ(r.address[TG_rarp], 7);
    EXPECT_EQ(r.address[TG_port], 65534);
}

// Only answers starting 01 02 with at least four bytes give a status. A different header, or three
// bytes only, gives nullopt.
TEST(StatusAnswer, Decoding) {
    const struct {
        const char* bytes;
        std::optional<std::int32_t> status;
    } cases[] = {
        {"01 02 30 35", 5},
        {"01 02 20 37", 7},
        {"01 02 41 31", 0},
        {"01 02 39 39", 99},
        {"01 02 2D 33", -3},
        {"01 02 2B 34", 4},
        {"01 02 09 38", 8},
        {"01 02 35 00", 5},
        {"01 02 00 35", 0},
        {"01 02 35 41", 5},
        {"01 03 30 35", std::nullopt},
        {"02 01 30 35", std::nullopt},
        {"01 02 30", std::nullopt},
    };
    for (const auto& c : cases) {
        // Exactly the given bytes: reading past them would show under the sanitizer.
        const Bytes answer = hexBytes(c.bytes);
        EXPECT_EQ(decodeStatusAnswer(answer), c.status) << c.bytes;
    }
}

// The cases show an answer is Complete when it ends in 0D 0A or 0A 00. It is Malformed when such
// an end appears earlier with bytes after it, and Incomplete otherwise, including when empty or
// holding a lone 0A.
TEST(AnswerFraming, Classification) {
    const struct {
        const char* bytes;
        AnswerFraming framing;
    } cases[] = {
        {"", AnswerFraming::Incomplete},
        {"0A", AnswerFraming::Incomplete},
        {"41 0D", AnswerFraming::Incomplete},
        {"0D 0A", AnswerFraming::Complete},
        {"41 42 0D 0A", AnswerFraming::Complete},
        {"41 42 0A 00", AnswerFraming::Complete},
        {"0A 00 41 0D 0A", AnswerFraming::Complete},  // only the end counts once it is complete
        {"0D 0A 41", AnswerFraming::Malformed},
        {"41 0A 00 42", AnswerFraming::Malformed},
        {"0A 0D", AnswerFraming::Incomplete},
        {"00 0A 41", AnswerFraming::Incomplete},
    };
    for (const auto& c : cases) {
        const Bytes received = hexBytes(c.bytes);
        EXPECT_EQ(classifyAnswer(received), c.framing) << c.bytes;
    }
}
