// SPDX-License-Identifier: Apache-2.0
// Whole-file reads and writes for the tests, and the immutable flag, which
// makes a file or folder refuse changes even to a user whom permissions do
// not stop (root).
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace paneltest {

std::vector<std::uint8_t> FileBytes(const std::filesystem::path& file);
void WriteFileBytes(const std::filesystem::path& file, const std::vector<std::uint8_t>& bytes);

// Sets or clears the immutable flag; false when the file system or the
// user's rights do not allow it.
bool SetImmutable(const std::filesystem::path& path, bool on);

}  // namespace paneltest
