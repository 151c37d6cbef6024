// SPDX-License-Identifier: Apache-2.0
// Which printers the panel lists and how it reaches them.
#include "ConnectionKind.h"
#include "PrinterFamily.h"

#include <gtest/gtest.h>

// A description must match one of the known texts exactly, including letter case, blanks and
// length. The print server text is also accepted as a prefix, so "Port2" and "Port (LPT)" still
// count as network.
TEST(ClassifyPortDescription, FirstMatchingRuleDecides) {
    struct Case {
        std::string_view description;
        std::optional<ConnectionKind> kind;
    };
    // The last case gives an explicit length of 23 bytes: the local port text is 22 bytes in
    // UTF-8, and the 23rd is the embedded NUL, not the "x". That one extra byte makes the
    // description unsupported.
    const Case cases[] = {
        {"Standard TCP/IP Port", kConnectionNetwork},
        {"KVT Print Server Port", kConnectionNetwork},
        {"KVT Print Server Port2", kConnectionNetwork},  // a prefix test
        {"KVT Print Server Port (LPT)", kConnectionNetwork},
        {"標準の TCP/IP ポート", kConnectionNetwork},
        {"Virtual printer port for USB", kConnectionUsbPort},
        {"USB の仮想プリンタ ポート", kConnectionUsbPort},
        {"USB の仮想プリンター ポート", kConnectionUsbPort},
        {"ローカル ポート", kConnectionLocalPort},
        // Everything else is unsupported.
        {"", std::nullopt},
        {"Standard TCP/IP Port ", std::nullopt},  // trailing blank
        {"standard tcp/ip port", std::nullopt},   // other letter case
        {"KVT Print Server Por", std::nullopt},   // 20 characters only
        {" KVT Print Server Port", std::nullopt},
        {"kvt print server port", std::nullopt},
        {"Local Port", std::nullopt},  // English local port
        {"USBの仮想プリンタ ポート", std::nullopt},
        {"Virtual printer port for USB\n", std::nullopt},
        {std::string_view("ローカル ポート\0x", 23), std::nullopt},
    };
    // Each failure prints its description, so the failing row can be found.
    for (const Case& c : cases) {
        EXPECT_EQ(ClassifyPortDescription(c.description), c.kind) << '"' << c.description << '"';
    }
}

// The model text is searched for anywhere in the driver name, case-sensitively. "T41036" passes
// because it contains "T4103". "T410" alone, "T4104" or a doubled blank does not.
TEST(IsFamilyDriver, ModelStringAnywhereCaseSensitive) {
    struct Case {
        std::string_view driverName;
        bool family;
    };
    const Case cases[] = {
        {"KVT Tagstamper T4103", true},
        {"KVT Tagstamper T4106", true},
        {"KVT Tagstamper T4103 (コピー 1)", true},
        {"Maker KVT Tagstamper T4106", true},
        {"KVT Tagstamper T41036", true},
        {"kvt tagstamper t4103", false},
        {"KVT Tagstamper T4104", false},
        {"KVT Tagstamper T410", false},
        {"KVT  Tagstamper T4103", false},
        {"", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IsFamilyDriver(c.driverName), c.family) << '"' << c.driverName << '"';
    }
}

// With the flag 0x10 alone the server name is returned. Once 0x800 is also set, or with flags 0x40
// or 0, the port name is returned instead.
TEST(ConnectionColumnText, ServerNameOnlyForAPlainNetworkConnection) {
    EXPECT_EQ(ConnectionColumnText(0x10, "\\\\server", "USB001"), "\\\\server");
    EXPECT_EQ(ConnectionColumnText(0x10 | 0x800, "\\\\server", "USB001"), "USB001");
    EXPECT_EQ(ConnectionColumnText(0x40, "", "LPT1:"), "LPT1:");
    EXPECT_EQ(ConnectionColumnText(0, "", "FILE:"), "FILE:");
}
