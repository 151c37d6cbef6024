// SPDX-License-Identifier: Apache-2.0
#include "ui/RadioGroup.h"

namespace ui {

// Returns indices into controls, not ids. If no control has firstButtonId, first equals
// controls.size() and the result is empty.
std::vector<std::size_t> radioGroupMembers(const DialogTemplate& dialogTemplate, int firstButtonId) {
    const auto& controls = dialogTemplate.controls;
    std::size_t first = 0;
    while (first < controls.size() && controls[first].id != firstButtonId) {
        ++first;
    }
    std::vector<std::size_t> members;
    for (std::size_t i = first; i < controls.size(); ++i) {
        // The first control's own Group style starts the group and does not end it. Non-radio
        // controls inside the group are skipped without ending it.
        if (i != first && hasStyle(controls[i].style, Style::Group)) {
            break;
        }
        if (controls[i].kind == ControlKind::RadioButton) {
            members.push_back(i);
        }
    }
    return members;
}

// Starts with one open group, so radio buttons before any Group style still gather somewhere.
std::vector<std::vector<std::size_t>> radioGroupsOf(const DialogTemplate& dialogTemplate) {
    std::vector<std::vector<std::size_t>> groups(1);
    const auto& controls = dialogTemplate.controls;
    for (std::size_t i = 0; i < controls.size(); ++i) {
        // A Group style opens a new group only when the current one has radios, so a Group edit
        // followed by a Group radio gives one group, not an empty one.
        if (hasStyle(controls[i].style, Style::Group) && !groups.back().empty()) {
            groups.emplace_back();
        }
        if (controls[i].kind == ControlKind::RadioButton) {
            groups.back().push_back(i);
        }
    }
    // Drops the trailing group when it holds no radios; a template without radio buttons yields an
    // empty list.
    if (groups.back().empty()) {
        groups.pop_back();
    }
    return groups;
}

}  // namespace ui
