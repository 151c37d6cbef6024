// SPDX-License-Identifier: Apache-2.0
// StateStore: keeps the printer state in a file. Saving writes a temporary
// file beside it and renames it over the old one, so a reader or a crash
// sees either the old or the new state, never a mix.
#pragma once

#include "printer_state.h"

#include <optional>
#include <string>

namespace tgsim {

class StateStore {
public:
    explicit StateStore(std::string path) : m_path(std::move(path)) {}

    // The saved state, or nothing when the file does not exist. Throws
    // StateFileError when it exists but cannot be read or parsed, is not a
    // regular file, or is far larger than any state file.
    std::optional<PrinterState> load() const;

    // Returns an error text, empty on success.
    std::string save(const PrinterState& state) const;

    const std::string& path() const { return m_path; }

private:
    std::string m_path;
};

}  // namespace tgsim
