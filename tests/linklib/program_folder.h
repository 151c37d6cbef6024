// SPDX-License-Identifier: Apache-2.0
// The folder of the running test program (build/bin), where the library,
// the echo module and the helper programs are built.
#pragma once

#include <unistd.h>

#include <climits>
#include <string>

namespace tglinktest {

inline std::string programFolder() {
    char path[PATH_MAX];
    const ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1);
    if (length <= 0)
        return ".";
    const std::string program(path, static_cast<std::size_t>(length));
    return program.substr(0, program.rfind('/'));
}

}  // namespace tglinktest
