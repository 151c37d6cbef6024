// SPDX-License-Identifier: Apache-2.0
// The account stand-in: the guest account reads as the guest, nobody else
// ever does.
#include "account.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <string>

namespace {

bool ReadsAsGuest(const std::string& sid) {
    return sid.find("-501") != std::string::npos || sid.find("-546") != std::string::npos;
}

// The identifier text the account stand-in gives in a child process that runs
// as uid; empty when the child could not switch to it.
std::string SidTextRunningAs(uid_t uid) {
    int pipeFds[2];
    if (::pipe(pipeFds) != 0) {
        return {};
    }
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(pipeFds[0]);
        if (::setuid(uid) == 0) {
            const std::string sid = account::CurrentUserSidText();
            [[maybe_unused]] const ssize_t written = ::write(pipeFds[1], sid.data(), sid.size());
        }
        ::_exit(0);
    }
    ::close(pipeFds[1]);
    std::string sid;
    std::array<char, 128> buffer{};
    ssize_t count = 0;
    while ((count = ::read(pipeFds[0], buffer.data(), buffer.size())) > 0) {
        sid.append(buffer.data(), static_cast<std::size_t>(count));
    }
    ::close(pipeFds[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    return sid;
}

}  // namespace

TEST(Account, GuestAccountGetsTheGuestIdentifier) {
    EXPECT_EQ(account::UserSidText(65534, "nobody"), account::kGuestSidText);
    EXPECT_EQ(account::UserSidText(65534, ""), account::kGuestSidText);
    EXPECT_EQ(account::UserSidText(4321, "nobody"), account::kGuestSidText);
    EXPECT_TRUE(account::kGuestSidText.ends_with("-501"));
}

TEST(Account, OrdinaryUsersNeverReadAsGuests) {
    // Numbers whose decimal text would read as the guest (501) or the guests
    // group (546) if it were used as it is.
    const uid_t uids[] = {0, 1, 500, 501, 546, 1000, 5010, 5460, 50100, 65533, 65535, 501000000, 4294967294u};
    for (uid_t uid : uids) {
        const std::string sid = account::UserSidText(uid, "user");
        EXPECT_FALSE(ReadsAsGuest(sid)) << uid << ": " << sid;
        EXPECT_TRUE(sid.starts_with("S-1-")) << sid;
    }
    EXPECT_NE(account::UserSidText(1000, "a"), account::UserSidText(1001, "b"));
}

TEST(Account, RunningUserIsLookedUp) {
    EXPECT_EQ(account::CurrentUserSidText(), account::UserSidText(::geteuid(), ""));
    if (::geteuid() != 0) {
        GTEST_SKIP() << "switching to the guest account needs root";
    }
    EXPECT_EQ(SidTextRunningAs(65534), account::kGuestSidText);
    EXPECT_FALSE(ReadsAsGuest(SidTextRunningAs(501)));
}

TEST(Account, ReportedUserStandsInWhileItLives) {
    const std::string own = account::CurrentUserSidText();
    {
        account::ScopedReportedUser guest(65534, "nobody");
        EXPECT_EQ(account::CurrentUserSidText(), account::kGuestSidText);
        {
            account::ScopedReportedUser user(1000, "user");
            EXPECT_EQ(account::CurrentUserSidText(), account::UserSidText(1000, "user"));
        }
        EXPECT_EQ(account::CurrentUserSidText(), account::kGuestSidText);
    }
    EXPECT_EQ(account::CurrentUserSidText(), own);
}
