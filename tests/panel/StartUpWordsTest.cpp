// SPDX-License-Identifier: Apache-2.0
// The start-up's pure rules: the command-line words that keep the window
// closed, and the account identifiers refused as guests.
#include "CommandLineWords.h"
#include "GuestSid.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

TEST(CommandLineWords, RegistrationAndComponentWords) {
    struct Case {
        std::vector<std::string> arguments;
        bool registration;
        bool component;
    };
    const Case cases[] = {
        {{}, false, false},
        {{"-RegServer"}, true, false},
        {{"/regserver"}, true, false},
        {{"/UNREGSERVER"}, true, false},
        {{"-unRegServer"}, true, false},
        {{"file.tgp", "/RegServer"}, true, false},
        // The whole rest of the line is compared, so a word after it spoils it.
        {{"/RegServer", "x"}, false, false},
        {{"/RegServerX"}, false, false},
        {{"RegServer"}, false, false},
        // Every "-" or "/" starts a candidate, also inside a word.
        {{"--RegServer"}, true, false},
        {{"a-regserver"}, true, false},
        {{"/Embedding"}, false, true},
        {{"-automation"}, false, true},
        {{"/EMBEDDING", "x"}, false, true},
        {{"Embedding"}, false, false},
        {{"/Embeddingx"}, false, false},
        {{"/", "-"}, false, false},
    };
    for (const Case& c : cases) {
        std::string shown;
        for (const std::string& argument : c.arguments) {
            shown += "[" + argument + "]";
        }
        const CommandLineWords words = ParseCommandLineWords(c.arguments);
        EXPECT_EQ(words.registration, c.registration) << shown;
        EXPECT_EQ(words.component, c.component) << shown;
    }
}

TEST(GuestSid, RefusesGuestAndGuestsAnywhereInTheText) {
    const std::pair<const char*, bool> cases[] = {
        {"S-1-5-21-1004336348-1177238915-682003330-501", true},
        {"S-1-5-32-546", true},
        {"S-1-5-21-5010-2-3-1001", true},  // a sub-authority that begins with 501
        {"S-1-5-21-1-2-3-5460", true},
        {"S-1-5-21-1-2-3-500", false},
        {"S-1-5-21-1-2-3-1501", false},
        {"S-1-22-1-10000001000", false},
        {"501", false},
        {"", false},
    };
    for (const auto& [sid, guest] : cases) {
        EXPECT_EQ(IsGuestSid(sid), guest) << sid;
    }
}
