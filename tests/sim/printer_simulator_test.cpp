// SPDX-License-Identifier: Apache-2.0
// What the simulated printer does with each command: set commands are seen
// by the next parameter read, reset takes them into use, faults change the
// answers.
#include "printer_simulator.h"

#include "answer_builder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

using namespace tgsim;

// A command as sent on the wire: ESC, the text head, the raw data, then LF. The vector starts with
// room for ESC and the head, and the data is appended after them.
Bytes command(const std::string& head, std::initializer_list<uint8_t> data) {
    Bytes bytes(head.size() + 1);
    bytes[0] = kEsc;
    std::copy(head.begin(), head.end(), bytes.begin() + 1);
    bytes.insert(bytes.end(), data);
    bytes.push_back(kLf);
    return bytes;
}

// An answer may be made of several parts, so they are joined in order before comparing.
Bytes answerOf(const CommandOutcome& outcome) {
    Bytes all;
    for (const AnswerPart& part : outcome.answer) {
        all.insert(all.end(), part.bytes.begin(), part.bytes.end());
    }
    return all;
}

Bytes readParameters(PrinterSimulator& printer) {
    return answerOf(printer.handle(CommandKind::ParameterRequest, command("KVT;Z2;0", {})));
}

TEST(PrinterSimulatorTest, SetParametersIsReadBack) {
    PrinterSimulator printer;
    const auto outcome = printer.handle(
        CommandKind::SetParameters, command("KVT;Z2;1,", {0xC0, 0x0A, 0x00, 0x00, 0x05, 0x00, 0x00, 0x00}));
    EXPECT_TRUE(outcome.stateChanged);
    EXPECT_TRUE(outcome.answer.empty());
    const Bytes a = readParameters(printer);
    // Data bytes 0, 1 and 4 read back at offsets 34, 35 and 38, so the stored data starts at
    // offset 34.
    EXPECT_EQ(a[34], 0xC0);
    EXPECT_EQ(a[35], 0x0A);
    EXPECT_EQ(a[38], 0x05);
}

TEST(PrinterSimulatorTest, SetAdjustmentsIsReadBackWithSigns) {
    PrinterSimulator printer;
    printer.handle(CommandKind::SetAdjustments,
                   command("KVT;Z2;2,", {0xF6, 0x2C, 0xFF, 0xE7, 0x01, 0x2C, 0x00, 0x00, 0x80, 0x00, 0x7F,
                                         0xFF, 0x00, 0x0A, 0x00, 0x00}));
    // The first data byte 0xF6 is read as a signed byte, which is -10. The second, 0x2C, is 44.
    EXPECT_EQ(printer.state().stored.thermalDensity, -10);
    EXPECT_EQ(printer.state().stored.transferDensity, 44);
    // Each pair of bytes after those two is a signed big-endian word. For example, FF E7 is -25,
    // 01 2C is 300, 80 00 is -32768 and 7F FF is 32767.
    const std::array<int16_t, 6> expected{-25, 300, 0, -32768, 32767, 10};
    EXPECT_EQ(printer.state().stored.positionAdjustments, expected);
    const Bytes a = readParameters(printer);
    // Only the first 14 of the 16 data bytes are compared at offsets 50 to 63.
    EXPECT_EQ(Bytes(a.begin() + 50, a.begin() + 64),
              (Bytes{0xF6, 0x2C, 0xFF, 0xE7, 0x01, 0x2C, 0x00, 0x00, 0x80, 0x00, 0x7F, 0xFF, 0x00, 0x0A}));
}

TEST(PrinterSimulatorTest, AddressCommandsAreReadBack) {
    PrinterSimulator printer;
    printer.handle(CommandKind::SetIpAddress, command("IP;2,010,000,000,001", {}));
    printer.handle(CommandKind::SetSubnetMask, command("IP;4,255,255,000,000", {}));
    printer.handle(CommandKind::SetGateway, command("IP;3,192,168,000,005", {}));
    printer.handle(CommandKind::SetAddressFunction, command("KVT;IH;1", {}));
    // Function 1 and then function 3 each turn on one flag, and both stay on. They read back as
    // the 1, 1 at offsets 82 and 83.
    printer.handle(CommandKind::SetAddressFunction, command("KVT;IH;3", {}));
    printer.handle(CommandKind::SetPort, command("KVT;PN,", {0x01, 0x00}));
    const Bytes a = readParameters(printer);
    // Offsets 84 to 97 hold the address, the subnet mask, the gateway and the port, each in the
    // order its command carries them.
    EXPECT_EQ(Bytes(a.begin() + 82, a.begin() + 98),
              (Bytes{1, 1, 10, 0, 0, 1, 255, 255, 0, 0, 192, 168, 0, 5, 0x01, 0x00}));

    printer.handle(CommandKind::SetAddressFunction, command("KVT;IH;0", {}));
    printer.handle(CommandKind::SetAddressFunction, command("KVT;IH;2", {}));
    // Functions 0 and 2 turn the two flags off again.
    EXPECT_EQ(printer.state().stored.dhcpBootp, 0);
    EXPECT_EQ(printer.state().stored.rarp, 0);
}

TEST(PrinterSimulatorTest, MalformedValuesChangeNothing) {
    PrinterSimulator printer;
    const PrinterState before = printer.state();
    // The cases are: a field above 255, too many fields, a semicolon where a comma belongs, and a
    // function number out of range.
    for (const auto& [kind, bytes] :
         {std::pair{CommandKind::SetIpAddress, command("IP;2,256,000,000,001", {})},
          std::pair{CommandKind::SetIpAddress, command("IP;2,1,2,3,4,5,6,7,8", {})},
          std::pair{CommandKind::SetGateway, command("IP;3,010;000,000,001", {})},
          std::pair{CommandKind::SetAddressFunction, command("KVT;IH;4", {})}}) {
        const auto outcome = printer.handle(kind, bytes);
        EXPECT_FALSE(outcome.stateChanged);
        EXPECT_NE(outcome.note.find("ignored"), std::string::npos) << outcome.note;
    }
    // Comparing the whole state shows that no malformed command changed any part of it, not just
    // the fields it names.
    EXPECT_EQ(printer.state(), before);
}

TEST(PrinterSimulatorTest, ResetTakesTheStoredSettingsIntoUse) {
    PrinterSimulator printer;
    printer.handle(CommandKind::SetPort, command("KVT;PN,", {0x2E, 0xE1}));
    // Setting the port changes only the stored value. 12000 is still the port in use.
    EXPECT_EQ(printer.state().inUse.port, 12000);
    EXPECT_TRUE(printer.handle(CommandKind::Reset, command("Z0", {})).stateChanged);
    // 0x2E 0xE1 is 12001 read big-endian. Reset copies it into the port in use.
    EXPECT_EQ(printer.state().inUse.port, 12001);
    // A second reset, with nothing stored that differs, reports no change.
    EXPECT_FALSE(printer.handle(CommandKind::Reset, command("Z0", {})).stateChanged);
}

TEST(PrinterSimulatorTest, AnswerFaults) {
    PrinterSimulator printer;
    printer.handle(CommandKind::SetAdjustments,
                   command("KVT;Z2;2,", {0x7F, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    ASSERT_TRUE(printer.setStatus(42));

    printer.addFault(Fault::ZeroFirstWord);
    const Bytes zeroed = readParameters(printer);
    EXPECT_EQ(zeroed[0], 0);
    EXPECT_EQ(zeroed[1], 0);
    const Bytes status = answerOf(printer.handle(CommandKind::StatusRequest, command("WS", {})));
    // ZeroFirstWord also clears the two head bytes of the status answer. The digits and CR LF
    // stay.
    EXPECT_EQ(status, (Bytes{0, 0, '4', '2', kCr, kLf}));

    printer.clearFaults();
    printer.addFault(Fault::DifferingReadback);
    EXPECT_EQ(readParameters(printer)[50], 0x80);  // 127 + 1 wraps, still differs
    // Only the answer differs: the stored value stays at 127.
    EXPECT_EQ(printer.state().stored.thermalDensity, 127);

    printer.addFault(Fault::NoAnswer);
    // NoAnswer wins over the DifferingReadback fault still set, and silences both kinds of
    // request.
    EXPECT_TRUE(printer.handle(CommandKind::ParameterRequest, command("KVT;Z2;0", {})).answer.empty());
    EXPECT_TRUE(printer.handle(CommandKind::StatusRequest, command("WS", {})).answer.empty());
}

TEST(PrinterSimulatorTest, GreetingOnlyUnderUnsolicitedBytes) {
    PrinterSimulator printer;
    EXPECT_TRUE(printer.greeting().empty());
    printer.addFault(Fault::UnsolicitedBytes);
    // The greeting is the status answer for the current status, here 0.
    EXPECT_EQ(printer.greeting(), buildStatusAnswer(0));
}

TEST(PrinterSimulatorTest, StatusAndDipSwitchRanges) {
    PrinterSimulator printer;
    EXPECT_FALSE(printer.setStatus(-1));
    EXPECT_FALSE(printer.setStatus(100));
    EXPECT_TRUE(printer.setStatus(99));
    EXPECT_FALSE(printer.setDipSwitch(0, true));
    EXPECT_FALSE(printer.setDipSwitch(11, true));
    EXPECT_TRUE(printer.setDipSwitch(10, true));
    // Switches are numbered 1 to 10 and kept at index number - 1, so switch 10 is element 9.
    EXPECT_TRUE(printer.state().dipSwitches[9]);
    EXPECT_EQ(printer.state().status, 99);
}

}  // namespace
