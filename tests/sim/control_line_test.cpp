// SPDX-License-Identifier: Apache-2.0
// Control lines: each gets "ok" or "error: ..." and changes only what it names.
#include "control_line.h"

#include <gtest/gtest.h>

namespace {

using namespace tgsim;

// A control line and whether it must be accepted.
struct ControlCase {
    const char* line;
    bool ok;
};

// Extra blanks between and after words are accepted. Status must be 0 to 99, and dip takes a
// switch from 1 to 10 with value 0 or 1. A missing argument, a trailing non-digit, an unknown
// word, an empty line or "quit" with an argument is rejected.
const ControlCase kLines[] = {
    {"fault no-answer", true}, {"fault  split-answer ", true},
    {"fault bogus", false},    {"fault", false},
    {"status 0", true},        {"status 99", true},
    {"status 100", false},     {"status -1", false},
    {"status 5x", false},      {"dip 1 1", true},
    {"dip 10 0", true},        {"dip 11 1", false},
    {"dip 0 1", false},        {"dip 3 2", false},
    {"dip 3", false},          {"", false},
    {"reboot", false},         {"quit now", false},
};

class ControlLineTest : public testing::TestWithParam<ControlCase> {};

// A rejected line must leave the state and the fault set at their defaults. No line in the table
// sets quit.
TEST_P(ControlLineTest, RepliesOkOrError) {
    PrinterSimulator printer;
    const ControlResult result = applyControlLine(GetParam().line, printer);
    if (GetParam().ok) {
        EXPECT_EQ(result.reply, "ok");
    } else {
        EXPECT_EQ(result.reply.rfind("error: ", 0), 0u) << result.reply;
        EXPECT_EQ(printer.state(), PrinterState{});
        EXPECT_TRUE(printer.faults().empty());
    }
    EXPECT_FALSE(result.quit);
}

INSTANTIATE_TEST_SUITE_P(Lines, ControlLineTest, testing::ValuesIn(kLines));

// Switch 9 is dipSwitches[8], so switches count from 1. Faults build up as a set. "fault none"
// empties it and reports faultsCleared, and only a bare "quit" sets quit.
TEST(ControlLineEffectTest, ChangesWhatTheLineNames) {
    PrinterSimulator printer;
    EXPECT_TRUE(applyControlLine("status 7", printer).stateChanged);
    EXPECT_EQ(printer.state().status, 7);
    EXPECT_TRUE(applyControlLine("dip 9 1", printer).stateChanged);
    EXPECT_TRUE(printer.state().dipSwitches[8]);

    applyControlLine("fault keep-open", printer);
    applyControlLine("fault zero-first-word", printer);
    EXPECT_EQ(printer.faults(), (FaultSet{Fault::KeepOpen, Fault::ZeroFirstWord}));
    const ControlResult cleared = applyControlLine("fault none", printer);
    EXPECT_TRUE(cleared.faultsCleared);
    EXPECT_TRUE(printer.faults().empty());

    EXPECT_TRUE(applyControlLine("quit", printer).quit);
}

}  // namespace
