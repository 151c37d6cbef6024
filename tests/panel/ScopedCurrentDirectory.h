// SPDX-License-Identifier: Apache-2.0
// Makes a directory the process's current directory while the object lives.
#pragma once

#include <filesystem>

namespace paneltest {

class ScopedCurrentDirectory {
public:
    explicit ScopedCurrentDirectory(const std::filesystem::path& directory);
    ~ScopedCurrentDirectory();
    ScopedCurrentDirectory(const ScopedCurrentDirectory&) = delete;
    ScopedCurrentDirectory& operator=(const ScopedCurrentDirectory&) = delete;

private:
    std::filesystem::path m_previous;
};

}  // namespace paneltest
