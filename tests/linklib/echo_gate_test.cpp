// SPDX-License-Identifier: Apache-2.0
// A printer whose address does not answer echo requests is never connected
// to, even when its TCP port would accept. Shown twice: with an echo module
// that never gets a reply placed beside the calling program (found before
// the real one), and for real in a network namespace whose firewall drops
// echo requests.
#include "command_output.h"
#include "program_folder.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <string>

using namespace tglinktest;

namespace {

// An own network namespace with only the loopback device up; removed again
// by the destructor.
class NetworkNamespace {
public:
    NetworkNamespace() : m_name("tglink-echo-" + std::to_string(getpid())) {
        m_created = runCommand("ip netns add " + m_name).exitStatus == 0;
        m_created = m_created && runCommand("ip -n " + m_name + " link set lo up").exitStatus == 0;
    }
    ~NetworkNamespace() { runCommand("ip netns del " + m_name); }
    NetworkNamespace(const NetworkNamespace&) = delete;
    NetworkNamespace& operator=(const NetworkNamespace&) = delete;

    bool created() const { return m_created; }
    std::string run(const std::string& command) const { return "ip netns exec " + m_name + " " + command; }

private:
    std::string m_name;
    bool m_created = false;
};

}  // namespace

TEST(EchoGate, SilentEchoModuleBesideTheProgram) {
    const CommandOutput probe = runCommand(programFolder() + "/silent-echo/tglink-probe");
    ASSERT_EQ(probe.exitStatus, 0) << probe.output;
    EXPECT_EQ(probe.output, "result=-800 systemError=0 accepted=0\n");
}

TEST(EchoGate, AddressDroppingEchoRequestsInANamespace) {
    if (runCommand("nft --version").exitStatus != 0) {
        GTEST_SKIP() << "nft is not installed (tools/setup.sh installs nftables)";
    }
    NetworkNamespace space;
    if (!space.created()) {
        GTEST_SKIP() << "cannot create a network namespace here (needs root and ip netns)";
    }
    const std::string probe = space.run(programFolder() + "/tglink-probe");

    const CommandOutput answered = runCommand(probe);
    ASSERT_EQ(answered.exitStatus, 0) << answered.output;
    EXPECT_EQ(answered.output, "result=0 systemError=0 accepted=1\n")
        << "the listener is reachable while echo works";

    const CommandOutput firewall = runCommand(
        "printf 'table inet tglinktest {\\n chain input {\\n type filter hook input priority 0;\\n"
        " icmp type echo-request drop\\n }\\n}\\n' | " +
        space.run("nft -f -"));
    ASSERT_EQ(firewall.exitStatus, 0) << firewall.output;

    const CommandOutput dropped = runCommand(probe);
    ASSERT_EQ(dropped.exitStatus, 0) << dropped.output;
    EXPECT_EQ(dropped.output, "result=-800 systemError=0 accepted=0\n");
}
