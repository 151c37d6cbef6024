// SPDX-License-Identifier: Apache-2.0
// The simulator's command line.
#include "sim_options.h"

#include <gtest/gtest.h>

namespace {

using namespace tgsim;

TEST(SimOptionsTest, DefaultsListenOnLoopbackWithAnyPort) {
    // An empty argument list must yield the defaults for every field checked here.
    const SimOptions options = parseSimOptions({});
    EXPECT_EQ(options.listenAddress, "127.0.0.1");
    EXPECT_EQ(options.port, 0);
    EXPECT_TRUE(options.faults.empty());
    EXPECT_FALSE(options.controlStdin);
    EXPECT_TRUE(options.devicePath.empty());
    EXPECT_TRUE(options.printDir.empty());
}

TEST(SimOptionsTest, TakesEveryOptionInBothForms) {
    // The list mixes the separate-value form with the --name=value form, and gives --fault twice,
    // once in each form.
    const SimOptions options = parseSimOptions(
        {"--listen", "127.0.0.2", "--port=12000", "--state", "s.txt", "--fault", "no-answer",
         "--fault=keep-open", "--control-stdin", "--device", "unix:/tmp/printer.sock", "--print-dir=pages"});
    EXPECT_EQ(options.listenAddress, "127.0.0.2");
    EXPECT_EQ(options.port, 12000);
    EXPECT_EQ(options.stateFile, "s.txt");
    // Both faults must be collected, not only the last one given.
    EXPECT_EQ(options.faults, (FaultSet{Fault::NoAnswer, Fault::KeepOpen}));
    EXPECT_TRUE(options.controlStdin);
    // The unix: prefix is removed; only the path is kept.
    EXPECT_EQ(options.devicePath, "/tmp/printer.sock");
    EXPECT_EQ(options.printDir, "pages");
}

// Each parameter is one complete argument list that must make parseSimOptions throw OptionError.
class SimOptionsErrorTest : public testing::TestWithParam<std::vector<std::string>> {};

TEST_P(SimOptionsErrorTest, IsRefused) {
    EXPECT_THROW(parseSimOptions(GetParam()), OptionError);
}

// The lists cover a port outside 0 to 65535, a missing value, a host name or IPv6 text given as
// the listen address, an unknown fault, a device without the unix: prefix or with an empty or
// overlong path, empty = values, a value given to the --control-stdin switch, and a stray
// positional argument.
INSTANTIATE_TEST_SUITE_P(
    Arguments, SimOptionsErrorTest,
    testing::Values(std::vector<std::string>{"--port", "65536"}, std::vector<std::string>{"--port", "-1"},
                    std::vector<std::string>{"--port"}, std::vector<std::string>{"--listen", "localhost"},
                    std::vector<std::string>{"--listen", "::1"},
                    std::vector<std::string>{"--fault", "explode"},
                    std::vector<std::string>{"--device", "/tmp/x.sock"},
                    std::vector<std::string>{"--device", "unix:"},
                    std::vector<std::string>{"--device", "unix:/" + std::string(200, 'a')},
                    std::vector<std::string>{"--state="}, std::vector<std::string>{"--print-dir="},
                    std::vector<std::string>{"--control-stdin=1"}, std::vector<std::string>{"extra"}));

}  // namespace
