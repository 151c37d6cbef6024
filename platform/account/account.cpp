// SPDX-License-Identifier: Apache-2.0
#include "account.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdint>
#include <utility>
#include <vector>

namespace account {
namespace {

constexpr std::string_view kUserSidPrefix = "S-1-22-1-";
constexpr std::uint64_t kRelativeIdBase = 10'000'000'000;

// Holds the innermost live ScopedReportedUser, or null; each one links to the one it hides.
ScopedReportedUser*& ReportedUser() {
    static ScopedReportedUser* reported = nullptr;
    return reported;
}

// The user database's name of uid; empty when it has none.
std::string UserName(uid_t uid) {
    long suggested = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    // sysconf may report no size (-1), and then a 16384-byte buffer is used.
    std::vector<char> buffer(suggested > 0 ? static_cast<std::size_t>(suggested) : 16384);
    passwd entry{};
    passwd* found = nullptr;
    // A lookup error and a missing entry both give an empty name.
    if (::getpwuid_r(uid, &entry, buffer.data(), buffer.size(), &found) != 0 || found == nullptr) {
        return {};
    }
    return found->pw_name;
}

}  // namespace

std::string UserSidText(uid_t uid, std::string_view userName) {
    if (uid == kOverflowUid || userName == kGuestUserName) {
        return std::string(kGuestSidText);
    }
    // For uid 1000 this gives S-1-22-1-10000001000.
    return std::string(kUserSidPrefix) + std::to_string(kRelativeIdBase + uid);
}

std::string CurrentUserSidText() {
    if (const ScopedReportedUser* reported = ReportedUser()) {
        return reported->SidText();
    }
    const uid_t uid = ::geteuid();
    return UserSidText(uid, UserName(uid));
}

// The constructor installs the instance and the destructor restores m_outer, so instances must end
// in the reverse order of their creation.
ScopedReportedUser::ScopedReportedUser(uid_t uid, std::string userName)
    : m_outer(ReportedUser()), m_uid(uid), m_userName(std::move(userName)) {
    ReportedUser() = this;
}

ScopedReportedUser::~ScopedReportedUser() {
    ReportedUser() = m_outer;
}

std::string ScopedReportedUser::SidText() const {
    return UserSidText(m_uid, m_userName);
}

}  // namespace account
