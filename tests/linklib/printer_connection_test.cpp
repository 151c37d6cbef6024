// SPDX-License-Identifier: Apache-2.0
// The steps of one network exchange, driven one by one where the order of
// events matters: bytes the printer sent before the command are dropped
// before the command goes out, and do not become the answer.
#include "printer_connection.h"

#include "byte_text.h"
#include "commands.h"
#include "scripted_peer.h"

#include <gtest/gtest.h>

#include <array>

using namespace tglink;
using namespace tglinktest;

TEST(PrinterConnection, DropsInputThatCameBeforeTheCommand) {
    ScriptedPeer peer({.unsolicited = hexBytes("01 02 30 30 0D 0A 41 42"),
                       .reply = hexBytes("01 02 30 37 0D 0A"),
                       .closeAfterReply = false});
    PrinterTarget target{};
    target.connectionKind = TG_CONNECTION_NETWORK;
    target.ipAddress[0] = 127;
    target.ipAddress[3] = 1;
    target.port = peer.port();
    std::int32_t systemError = 0;

    PrinterConnection connection(&systemError);
    ASSERT_TRUE(connection.open(target));
    ASSERT_TRUE(peer.unsolicitedDelivered());
    EXPECT_TRUE(connection.discardInput());
    const auto command = statusRequestCommand();
    EXPECT_TRUE(connection.send(command.data(), command.size()));
    std::array<std::uint8_t, 13> answer{};
    EXPECT_TRUE(connection.receiveAnswer(answer.data(), answer.size(), 0));
    EXPECT_EQ(hexText(std::span(answer.data(), 6)), "01 02 30 37 0D 0A");
    EXPECT_TRUE(connection.close());
    EXPECT_EQ(systemError, 0);
}
