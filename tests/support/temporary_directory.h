// SPDX-License-Identifier: Apache-2.0
// A fresh directory under the system's temporary folder, removed with
// everything in it when the object goes.
#pragma once

#include <filesystem>

namespace tgtest {

class TemporaryDirectory {
public:
    TemporaryDirectory();
    ~TemporaryDirectory();
    TemporaryDirectory(const TemporaryDirectory&) = delete;
    TemporaryDirectory& operator=(const TemporaryDirectory&) = delete;

    const std::filesystem::path& path() const { return m_path; }

private:
    std::filesystem::path m_path;
};

}  // namespace tgtest
