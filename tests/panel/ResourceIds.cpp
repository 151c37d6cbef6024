// SPDX-License-Identifier: Apache-2.0
#include "ResourceIds.h"

#include "ui/AcceleratorTable.h"
#include "ui/MenuTemplate.h"
#include "ui/ResourceTable.h"
#include "ui/Resources.h"
#include "ui/TemplateRegistry.h"

#include <algorithm>
#include <fstream>
#include <regex>
#include <string_view>

namespace tgtest {

// Reads each header that sits directly in the folder, without walking subfolders, and keeps every
// line that matches the definition pattern as a name with its decimal value.
std::vector<NamedResourceId> namedResourceIds(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> headers;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().extension() == ".h") {
            headers.push_back(entry.path());
        }
    }
    // directory_iterator gives no fixed order, so sorting the paths makes the result ordered by
    // file name and then by line.
    std::sort(headers.begin(), headers.end());
    // Only a definition that starts its line with exactly this spacing and has a plain decimal
    // value is seen; hex values or other spacing are skipped without notice.
    static const std::regex definition(R"(^inline constexpr int (ID[DRBI]_[A-Z0-9_]+) = ([0-9]+);)");
    std::vector<NamedResourceId> ids;
    for (const auto& header : headers) {
        std::ifstream in(header);
        std::string line;
        std::smatch match;
        while (std::getline(in, line)) {
            if (std::regex_search(line, match, definition)) {
                // A value too large for int makes std::stoi throw std::out_of_range.
                ids.push_back({match[1].str(), std::stoi(match[2].str())});
            }
        }
    }
    return ids;
}

bool isRegistered(const NamedResourceId& id) {
    const std::string_view prefix = std::string_view(id.name).substr(0, 4);
    if (prefix == "IDD_") {
        return ui::TemplateRegistry::find(id.value) != nullptr;
    }
    if (prefix == "IDR_") {
        return ui::ResourceTable<ui::MenuTemplate>::find(id.value) != nullptr ||
               ui::ResourceTable<ui::AcceleratorTable>::find(id.value) != nullptr ||
               ui::IconTable::find(id.value) != nullptr;
    }
    if (prefix == "IDB_") {
        return ui::BitmapTable::find(id.value) != nullptr;
    }
    // Any prefix other than the four handled here gives false.
    return prefix == "IDI_" && ui::IconTable::find(id.value) != nullptr;
}

}  // namespace tgtest
