// SPDX-License-Identifier: Apache-2.0
// Timing pieces every benchmark shares: the clock, the median of rounds and
// the time one piece of work takes, in milliseconds.
#pragma once

#include <algorithm>
#include <chrono>
#include <vector>

namespace tgbench {

using Clock = std::chrono::steady_clock;

inline double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

inline double milliseconds(Clock::duration duration) {
    return std::chrono::duration<double, std::milli>(duration).count();
}

template <typename Work>
double millisecondsOf(Work work) {
    const auto start = Clock::now();
    work();
    return milliseconds(Clock::now() - start);
}

}  // namespace tgbench
