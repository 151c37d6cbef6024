// SPDX-License-Identifier: Apache-2.0
// The system error value keeps the error number of the first failing system
// call of a library call; later failures in the same call are dropped.
#pragma once

#include <cstdint>

namespace tglink {

inline void recordSystemError(std::int32_t* systemError, int errorNumber) {
    if (*systemError == 0)
        *systemError = errorNumber;
}

}  // namespace tglink
