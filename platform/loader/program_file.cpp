// SPDX-License-Identifier: Apache-2.0
#include "program_file.h"

#include <filesystem>
#include <system_error>

namespace winload {

// Reads where the /proc/self/exe link of the running process points; any failure to read it gives
// the empty string.
std::string GetModuleFileNameA() {
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::string() : program.string();
}

}  // namespace winload
