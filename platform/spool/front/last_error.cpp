// SPDX-License-Identifier: Apache-2.0
#include "last_error.h"

#include "spool/spooler.h"

#include <cerrno>

namespace spool {
namespace {
// One value per thread, so a failing call on one thread never overwrites another's.
thread_local int t_lastError = 0;
}

void setLastError(int error) {
    t_lastError = error;
    errno = error;
}

int lastError() {
    return t_lastError;
}

}  // namespace spool
