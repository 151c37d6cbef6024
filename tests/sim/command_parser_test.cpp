// SPDX-License-Identifier: Apache-2.0
// Splitting the byte stream into commands by head and fixed length.
#include "command_parser.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using tgsim::Bytes;
using tgsim::CommandKind;
using tgsim::CommandParser;
using tgsim::ParsedItem;

// Joins the texts' characters and then the tail bytes. The tail carries raw values such as 0x00
// and 0x0A that follow a command's text.
Bytes bytesOf(std::initializer_list<std::string> texts, std::initializer_list<uint8_t> tail = {}) {
    Bytes result;
    for (const std::string& text : texts) {
        result.insert(result.end(), text.begin(), text.end());
    }
    result.insert(result.end(), tail);
    return result;
}

// Builds ESC (0x1B), then the head text, then the raw data bytes.
Bytes esc(const std::string& text, std::initializer_list<uint8_t> data) {
    Bytes result;
    result.reserve(1 + text.size() + data.size());
    result.push_back(0x1B);
    result.insert(result.end(), text.begin(), text.end());
    result.insert(result.end(), data);
    return result;
}

// Names each parameterised case after its name field, so test output shows which command or stream
// failed.
template <typename Case>
std::string caseName(const testing::TestParamInfo<Case>& param) {
    return param.param.name;
}

// Each case pairs a command's bytes with the kind the parser must report for them.
struct CommandCase {
    const char* name;
    CommandKind kind;
    Bytes command;  // through LF, as the simulator keeps it
};

// Data bytes 0A, 00 and 1B inside a command must not end or split it.
const CommandCase kCommands[] = {
    {"status", CommandKind::StatusRequest, esc("WS", {0x0A})},
    {"parameterRequest", CommandKind::ParameterRequest, esc("KVT;Z2;0", {0x0A})},
    {"setParameters", CommandKind::SetParameters,
     esc("KVT;Z2;1,", {0x0A, 0x00, 0x00, 0x00, 0x1B, 0x00, 0x00, 0x00, 0x0A})},
    {"setAdjustments", CommandKind::SetAdjustments,
     esc("KVT;Z2;2,", {0xF6, 0x0A, 0x00, 0x0A, 0x0A, 0x00, 0x1B, 0x1B, 0, 0, 0, 0, 0xFF, 0xE7, 0, 0, 0x0A})},
    {"setIpAddress", CommandKind::SetIpAddress, esc("IP;2,010,000,000,001", {0x0A})},
    {"setGateway", CommandKind::SetGateway, esc("IP;3,192,168,000,005", {0x0A})},
    {"setSubnetMask", CommandKind::SetSubnetMask, esc("IP;4,255,255,255,000", {0x0A})},
    {"setAddressFunction", CommandKind::SetAddressFunction, esc("KVT;IH;3", {0x0A})},
    {"setPortWithLfNul", CommandKind::SetPort, esc("KVT;PN,", {0x0A, 0x00, 0x0A})},
    {"setPortWithEsc", CommandKind::SetPort, esc("KVT;PN,", {0x1B, 0x1B, 0x0A})},
    {"reset", CommandKind::Reset, esc("Z0", {0x0A})},
};

class CommandLayoutTest : public testing::TestWithParam<CommandCase> {};

// The command is followed by the client's NUL and then a status request, and it must come out as
// exactly two items. The stream is fed once whole and once a byte per feed call, so the parser has
// to carry a partly read command from one call to the next.
TEST_P(CommandLayoutTest, TakesTheWholeCommandAtOnceAndByteByByte) {
    const CommandCase& c = GetParam();
    Bytes stream = c.command;
    stream.push_back(0x00);  // the NUL clients send after every command
    // The trailing status request shows that parsing resumes right after the command and its NUL.
    // The NUL does not appear in either item's bytes.
    const Bytes status = esc("WS", {0x0A, 0x00});
    stream.insert(stream.end(), status.begin(), status.end());

    CommandParser whole;
    const auto items = whole.feed(stream.data(), stream.size());
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].type, ParsedItem::Type::Command);
    EXPECT_EQ(items[0].kind, c.kind);
    EXPECT_EQ(items[0].bytes, c.command);
    EXPECT_EQ(items[1].kind, CommandKind::StatusRequest);
    // After a complete stream, finish has nothing left over to report.
    EXPECT_TRUE(whole.finish().empty());

    CommandParser piecewise;
    std::vector<ParsedItem> collected;
    for (uint8_t byte : stream) {
        for (ParsedItem& item : piecewise.feed(&byte, 1)) {
            collected.push_back(std::move(item));
        }
    }
    ASSERT_EQ(collected.size(), 2u);
    EXPECT_EQ(collected[0].bytes, c.command);
    EXPECT_EQ(collected[1].kind, CommandKind::StatusRequest);
}

INSTANTIATE_TEST_SUITE_P(Commands, CommandLayoutTest, testing::ValuesIn(kCommands), caseName<CommandCase>);

// Five ESC commands, each followed by a NUL, then the port command with data 01 00, its LF and a
// NUL. This must give one command item per ESC, in stream order.
TEST(CommandParserTest, TheAddressBlockGivesSixCommands) {
    const Bytes block =
        bytesOf({"\x1bIP;2,010,000,000,001\n", std::string(1, '\0'), "\x1bIP;4,255,000,000,000\n",
                 std::string(1, '\0'), "\x1bIP;3,010,000,000,254\n", std::string(1, '\0'), "\x1bKVT;IH;1\n",
                 std::string(1, '\0'), "\x1bKVT;IH;2\n", std::string(1, '\0'), "\x1bKVT;PN,"},
                {0x01, 0x00, 0x0A, 0x00});
    // The length is 3 × 22 for the IP lines, plus 2 × 10 for the KVT;IH lines, plus 5 NULs, plus 8
    // for the port head, plus 4 tail bytes, which gives 103.
    ASSERT_EQ(block.size(), 103u);
    CommandParser parser;
    const auto items = parser.feed(block.data(), block.size());
    const CommandKind expected[] = {CommandKind::SetIpAddress,       CommandKind::SetSubnetMask,
                                    CommandKind::SetGateway,         CommandKind::SetAddressFunction,
                                    CommandKind::SetAddressFunction, CommandKind::SetPort};
    ASSERT_EQ(items.size(), std::size(expected));
    for (size_t i = 0; i < items.size(); ++i) {
        EXPECT_EQ(items[i].type, ParsedItem::Type::Command) << i;
        EXPECT_EQ(items[i].kind, expected[i]) << i;
    }
}

// Each case gives the type of the first item and how many bytes that item carries before the
// status request that follows.
struct DamagedCase {
    const char* name;
    Bytes stream;
    ParsedItem::Type firstType;
    size_t skippedLength;
};

// Expected first-item lengths: "hello" is 5 bytes. ESC X Y 1 2 is 5 bytes. ESC W S x is 4 bytes,
// the status request's fixed length with 'x' where the LF belongs.
const DamagedCase kDamaged[] = {
    // Bytes outside any command are skipped up to the next ESC.
    {"plainText", bytesOf({"hello\x1bWS\n"}), ParsedItem::Type::Unknown, 5},
    {"unknownHead", bytesOf({"\x1bXY12\x1bWS\n"}), ParsedItem::Type::Unknown, 5},
    // A known head whose fixed length does not end in LF.
    {"noLfAtTheEnd", bytesOf({"\x1bWSx\x1bWS\n"}), ParsedItem::Type::Malformed, 4},
};

class DamagedStreamTest : public testing::TestWithParam<DamagedCase> {};

// The damaged run must come out as one item, and the status request after it must still parse as a
// Command.
TEST_P(DamagedStreamTest, SkipsToTheNextEscAndGoesOn) {
    const DamagedCase& c = GetParam();
    CommandParser parser;
    const auto items = parser.feed(c.stream.data(), c.stream.size());
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].type, c.firstType);
    EXPECT_EQ(items[0].bytes.size(), c.skippedLength);
    EXPECT_EQ(items[1].type, ParsedItem::Type::Command);
    EXPECT_EQ(items[1].kind, CommandKind::StatusRequest);
}

INSTANTIATE_TEST_SUITE_P(Streams, DamagedStreamTest, testing::ValuesIn(kDamaged), caseName<DamagedCase>);

// A SetAdjustments head with only two data bytes: feed holds it back and yields nothing. Finish
// reports it as Incomplete, with the kind known from the head and every byte kept. A second finish
// returns nothing, so the held bytes are reported only once.
TEST(CommandParserTest, ACommandCutShortIsReportedAtTheEnd) {
    const Bytes partial = bytesOf({"\x1bKVT;Z2;2,"}, {0x01, 0x02});
    CommandParser parser;
    EXPECT_TRUE(parser.feed(partial.data(), partial.size()).empty());
    const auto items = parser.finish();
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].type, ParsedItem::Type::Incomplete);
    EXPECT_EQ(items[0].kind, CommandKind::SetAdjustments);
    EXPECT_EQ(items[0].bytes, partial);
    EXPECT_TRUE(parser.finish().empty());
}

// NULs before the reset and after it yield no items at all, not even Unknown ones.
TEST(CommandParserTest, NulPaddingBetweenCommandsIsSilent) {
    const Bytes stream = bytesOf({}, {0x00, 0x00, 0x1B, 'Z', '0', 0x0A, 0x00, 0x00});
    CommandParser parser;
    const auto items = parser.feed(stream.data(), stream.size());
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].kind, CommandKind::Reset);
    EXPECT_TRUE(parser.finish().empty());
}

}  // namespace
