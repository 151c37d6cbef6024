// SPDX-License-Identifier: Apache-2.0
// GuestSid.h - which account identifiers the remote panel refuses to run
// for: the guest account (relative identifier 501) and the guests group
// (546).
#pragma once

#include <string_view>

// True when the identifier text contains "-501" or "-546" anywhere.
bool IsGuestSid(std::string_view sidText);
