// SPDX-License-Identifier: Apache-2.0
#include "os_version.h"

namespace osversion {
namespace {

// Starts from DefaultVersion on first use and is changed only by ScopedReportedVersion.
OsVersionInfo& ReportedVersion() {
    static OsVersionInfo reported = DefaultVersion();
    return reported;
}

}  // namespace

OsVersionInfo DefaultVersion() {
    OsVersionInfo info;
    info.majorVersion = 6;
    info.minorVersion = 2;
    info.buildNumber = 9200;
    info.platformId = VER_PLATFORM_WIN32_NT;
    return info;
}

bool GetVersionEx(OsVersionInfo& info) {
    // Copies whatever is reported at the moment, including a version set by a live
    // ScopedReportedVersion.
    info = ReportedVersion();
    return true;
}

// Saves the version reported now, so destroying instances in reverse order restores each earlier
// one.
ScopedReportedVersion::ScopedReportedVersion(const OsVersionInfo& reported) : m_previous(ReportedVersion()) {
    ReportedVersion() = reported;
}

ScopedReportedVersion::~ScopedReportedVersion() {
    ReportedVersion() = m_previous;
}

}  // namespace osversion
