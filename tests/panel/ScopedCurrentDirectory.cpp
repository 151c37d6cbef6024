// SPDX-License-Identifier: Apache-2.0
#include "ScopedCurrentDirectory.h"

#include <system_error>

namespace paneltest {

// The previous directory is read before switching; if the switch throws, the object never exists
// and nothing is restored.
ScopedCurrentDirectory::ScopedCurrentDirectory(const std::filesystem::path& directory)
    : m_previous(std::filesystem::current_path()) {
    std::filesystem::current_path(directory);
}

ScopedCurrentDirectory::~ScopedCurrentDirectory() {
    std::error_code ignored;
    // The error_code overload keeps the destructor from throwing, and a failed restore is ignored.
    std::filesystem::current_path(m_previous, ignored);
}

}  // namespace paneltest
