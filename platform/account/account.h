// SPDX-License-Identifier: Apache-2.0
// account.h - the account stand-in: the text form of the security
// identifier of the user a program runs as, the way the system's account
// lookup and identifier conversion give it.
//
// Linux users have no such identifiers, so the stand-in makes one from the
// user's number:
//   the guest account (the user "nobody", or the overflow user 65534 that
//   stands for unknown users)      kGuestSidText, ending in "-501" like the
//                                  built-in guest account's
//   every other user               "S-1-22-1-" followed by 10000000000 + uid:
//                                  eleven digits beginning with 1, so no
//                                  ordinary user ever reads as a well-known
//                                  account such as 501 (guest) or 546 (guests)
#pragma once

#include <sys/types.h>

#include <string>
#include <string_view>

namespace account {

inline constexpr std::string_view kGuestSidText = "S-1-5-21-0-0-0-501";
inline constexpr std::string_view kGuestUserName = "nobody";
inline constexpr uid_t kOverflowUid = 65534;

// The identifier text of the user the process runs as (its effective user).
std::string CurrentUserSidText();

// The identifier text of the user with that number and name (the name may be
// empty when the user has no entry in the user database).
std::string UserSidText(uid_t uid, std::string_view userName);

// Test seam: while an instance lives, CurrentUserSidText reports the user
// given here instead of the process's own. Instances nest.
class ScopedReportedUser {
public:
    ScopedReportedUser(uid_t uid, std::string userName);
    ~ScopedReportedUser();
    ScopedReportedUser(const ScopedReportedUser&) = delete;
    ScopedReportedUser& operator=(const ScopedReportedUser&) = delete;

    std::string SidText() const;

private:
    ScopedReportedUser* m_outer;
    uid_t m_uid;
    std::string m_userName;
};

}  // namespace account
