// SPDX-License-Identifier: Apache-2.0
#include "target_text.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using tgclient::parseTarget;

TEST(TargetText, NetworkTargets) {
    struct Case {
        const char* text;
        std::array<std::uint8_t, 4> address;
        std::uint16_t port;
    } const cases[] = {
        {"127.0.0.1:9100", {127, 0, 0, 1}, 9100}, {"192.168.10.20:12000", {192, 168, 10, 20}, 12000},
        {"10.0.0.255:1", {10, 0, 0, 255}, 1},     {"255.255.255.254:65535", {255, 255, 255, 254}, 65535},
        {"0.0.0.1:80", {0, 0, 0, 1}, 80},
    };
    for (const Case& c : cases) {
        const auto parsed = parseTarget(c.text);
        // ASSERT ends the test at the first failed parse, so target is only dereferenced when it
        // holds a value.
        ASSERT_TRUE(parsed.target) << c.text << ": " << parsed.error;
        EXPECT_TRUE(parsed.target->isNetwork());
        EXPECT_EQ(parsed.target->text(), c.text);
        const PrinterTarget target = parsed.target->get();
        EXPECT_EQ(target.connectionKind, TG_CONNECTION_NETWORK);
        for (std::size_t i = 0; i < 4; ++i) {
            EXPECT_EQ(target.ipAddress[i], c.address[i]) << c.text;
        }
        EXPECT_EQ(target.port, c.port);
    }
}

TEST(TargetText, SpoolerTargets) {
    for (const std::string name : {"KVT Tagstamper T4103", "ab", "name:with:colons", "1.2.3.4:5"}) {
        const auto parsed = parseTarget("spool:" + name);
        ASSERT_TRUE(parsed.target) << name << ": " << parsed.error;
        EXPECT_FALSE(parsed.target->isNetwork());
        const PrinterTarget target = parsed.target->get();
        EXPECT_EQ(target.connectionKind, TG_CONNECTION_SPOOLER);
        EXPECT_EQ(std::string(target.printerName), name);
        EXPECT_EQ(target.printerNameLength, name.size());
        EXPECT_EQ(parsed.target->text(), "spool:" + name);
    }
    // A name of 65535 characters is the longest that still parses.
    EXPECT_TRUE(parseTarget("spool:" + std::string(65535, 'x')).target);
}

TEST(TargetText, BadTextsSayWhatIsWrong) {
    struct Case {
        std::string text;
        const char* errorPart;
    } const cases[] = {
        {"", "empty"},
        {"127.0.0.1", "port is missing"},
        {"printer.example:9100", "IPv4 address"},
        {"localhost:9100", "IPv4 address"},
        {"127.0.0:9100", "IPv4 address"},
        {"127.0.0.1.1:9100", "IPv4 address"},
        {"256.0.0.1:9100", "IPv4 address"},
        {"127.0.0.01:9100", "IPv4 address"},
        {"127.0.0.-1:9100", "IPv4 address"},
        {" 127.0.0.1:9100", "IPv4 address"},
        {"[::1]:9100", "IPv4 address"},
        {"0.0.0.0:9100", "not printer addresses"},
        {"255.255.255.255:9100", "not printer addresses"},
        {"127.0.0.1:", "1 to 65535"},
        {"127.0.0.1:0", "1 to 65535"},
        {"127.0.0.1:65536", "1 to 65535"},
        {"127.0.0.1:+80", "1 to 65535"},
        {"127.0.0.1:80x", "1 to 65535"},
        {"127.0.0.1:99999999999999999999", "1 to 65535"},
        {"spool:", "2 to 65535 characters"},
        {"spool:x", "2 to 65535 characters"},
        {"spool:" + std::string(65536, 'x'), "2 to 65535 characters"},
        {std::string("spool:a\0b", 9), "NUL"},
    };
    for (const Case& c : cases) {
        const auto parsed = parseTarget(c.text);
        // Only the first 40 characters are printed, so the 65536-character case keeps failure
        // messages short.
        EXPECT_FALSE(parsed.target) << c.text.substr(0, 40);
        EXPECT_NE(parsed.error.find(c.errorPart), std::string::npos)
            << c.text.substr(0, 40) << " gave: " << parsed.error;
    }
}

}  // namespace
