// SPDX-License-Identifier: Apache-2.0
#include "SettingsFormSet.h"

#include <utility>

// Only the form pointers are stored and called through later, so each form must outlive the set.
SettingsFormSet::SettingsFormSet(std::vector<Entry> forms) : m_forms(std::move(forms)) {}

void SettingsFormSet::ShowImage(const SettingsImage& image) const {
    for (const Entry& entry : m_forms) {
        entry.form->ShowValues(image);
    }
}

void SettingsFormSet::CollectImage(SettingsImage& image) const {
    for (const Entry& entry : m_forms) {
        // Display-only forms are skipped, so their elements in the image survive a collect.
        if (entry.editsValues) {
            entry.form->CollectValues(image);
        }
    }
}
