// SPDX-License-Identifier: Apache-2.0
// The resource ids a program's resource headers name, and whether each one
// is registered where its prefix says, so that a test can show that nothing
// a program looks up is missing.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace tgtest {

struct NamedResourceId {
    std::string name;  // IDD_..., IDR_..., IDB_... or IDI_...
    int value = 0;
};

// Every "inline constexpr int ID?_NAME = N;" with the prefix IDD_, IDR_, IDB_
// or IDI_ in the headers (*.h) of folder, ordered by file and line.
std::vector<NamedResourceId> namedResourceIds(const std::filesystem::path& folder);

// IDD_: a dialog template; IDR_: a menu, an accelerator table or an icon;
// IDB_: a bitmap; IDI_: an icon.
bool isRegistered(const NamedResourceId& id);

}  // namespace tgtest
