// SPDX-License-Identifier: Apache-2.0
// Counts heap allocations of this program while counting is switched on.
// The program's malloc family wraps the C library's own allocator; under the
// address sanitizer, which brings its own allocator, nothing is counted.
#pragma once

#include <cstdint>

namespace bench {

bool allocationCountingAvailable();
void startCountingAllocations();
// Stops counting and returns the allocations made since the start.
std::uint64_t stopCountingAllocations();

}  // namespace bench
