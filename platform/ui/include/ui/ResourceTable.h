// SPDX-License-Identifier: Apache-2.0
#pragma once
// A program's resources of one kind, found by their numeric id as resources
// are. Each kind has a table of its own, so menu 142 and accelerator table 142,
// or dialog 217 and bitmap 217, are different resources. A program adds its
// resources once at start-up; a later one with the same id replaces the
// earlier. The user-interface thread only.
//
// `require` is for the resources the program cannot be without: one that was
// never added stops the program at once (MissingResource.h), naming its kind
// (the resource type's kResourceKind) and id.

#include "ui/MissingResource.h"

#include <map>

namespace ui {

template <class Resource>
class ResourceTable {
public:
    static void add(int id, Resource resource) { entries().insert_or_assign(id, std::move(resource)); }
    // The resource with that id, or nullptr.
    static const Resource* find(int id) {
        const auto found = entries().find(id);
        return found != entries().end() ? &found->second : nullptr;
    }
    static const Resource& require(int id) {
        if (const Resource* found = find(id)) {
            return *found;
        }
        MissingResource(Resource::kResourceKind, id);
    }

private:
    static std::map<int, Resource>& entries() {
        static std::map<int, Resource> table;
        return table;
    }
};

}  // namespace ui
