// SPDX-License-Identifier: Apache-2.0
#include "ui/TemplateRegistry.h"

#include "ui/MissingResource.h"

#include <map>

namespace ui {
namespace {

// Built on first use, so add works whenever it is first called. Only pointers are stored, so each
// registered template must outlive its lookups.
std::map<int, const DialogTemplate*>& templates() {
    static std::map<int, const DialogTemplate*> registered;
    return registered;
}

}  // namespace

void TemplateRegistry::add(const DialogTemplate& dialogTemplate) {
    // A second template with the same id replaces the first.
    templates()[dialogTemplate.id] = &dialogTemplate;
}

const DialogTemplate* TemplateRegistry::find(int templateId) {
    const auto found = templates().find(templateId);
    return found == templates().end() ? nullptr : found->second;
}

const DialogTemplate& TemplateRegistry::require(int templateId) {
    if (const DialogTemplate* found = find(templateId)) {
        return *found;
    }
    // MissingResource does not come back here: it throws ProcessExit under a UiScript and aborts
    // otherwise.
    MissingResource("dialog template", templateId);
}

}  // namespace ui
