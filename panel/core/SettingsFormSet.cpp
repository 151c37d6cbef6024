// SPDX-License-Identifier: Apache-2.0
#include "SettingsFormSet.h"

SettingsFormSet::SettingsFormSet(const std::array<SettingsForm*, kFormCount>& forms) : m_forms(forms) {}

void SettingsFormSet::ShowImage(const SettingsImage& image) const {
    for (SettingsForm* form : m_forms) {
        form->ShowValues(image);
    }
}

void SettingsFormSet::CollectImage(SettingsImage& image) const {
    for (std::size_t i = 0; i < kEditingFormCount; ++i) {
        m_forms[i]->CollectValues(image);
    }
}
