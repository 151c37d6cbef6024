// SPDX-License-Identifier: Apache-2.0
// os_version.h - the version stand-in.
//
// The programs ask which platform family and version they run on in the
// shape of the system's version query (GetVersionEx): they tell the NT
// family from the older family where that matters (the printer listing, a
// retry after a denied file write) and make the user-account check only on
// major version 6 of the NT family.
//
// On Linux there is no such family; the stand-in reports the NT family,
// version 6.2 (the newest version the programs declare themselves compatible
// with). Tests can make it report something else for a while.
#pragma once

#include <cstdint>

namespace osversion {

// Platform identifiers, with the values the version query uses.
inline constexpr std::uint32_t VER_PLATFORM_WIN32s = 0;
inline constexpr std::uint32_t VER_PLATFORM_WIN32_WINDOWS = 1;
inline constexpr std::uint32_t VER_PLATFORM_WIN32_NT = 2;

struct OsVersionInfo {
    std::uint32_t majorVersion = 0;
    std::uint32_t minorVersion = 0;
    std::uint32_t buildNumber = 0;
    std::uint32_t platformId = 0;
};

// What the stand-in reports unless a test has set something else.
OsVersionInfo DefaultVersion();

// Fills info with the version the stand-in reports. Always succeeds.
bool GetVersionEx(OsVersionInfo& info);

// Test seam: while an instance lives, GetVersionEx reports the given version.
// Instances nest; destroying one restores what was reported before it.
class ScopedReportedVersion {
public:
    explicit ScopedReportedVersion(const OsVersionInfo& reported);
    ~ScopedReportedVersion();
    ScopedReportedVersion(const ScopedReportedVersion&) = delete;
    ScopedReportedVersion& operator=(const ScopedReportedVersion&) = delete;

private:
    OsVersionInfo m_previous;
};

}  // namespace osversion
