// SPDX-License-Identifier: Apache-2.0
// SettingsFormSet.h - the settings forms in tab order, and the exchange of a
// settings image with them.
#pragma once

#include "SettingsForm.h"

#include <vector>

class SettingsFormSet {
public:
    struct Entry {
        SettingsForm* form;
        // False for a form that only shows values (the DIP switch states).
        bool editsValues;
    };

    explicit SettingsFormSet(std::vector<Entry> forms);

    // ShowValues on every form, in tab order.
    void ShowImage(const SettingsImage& image) const;
    // CollectValues on the forms that edit values, in tab order. What no form
    // edits (the DIP switch states, header, tags and filler) keeps what the
    // image held.
    void CollectImage(SettingsImage& image) const;

private:
    std::vector<Entry> m_forms;
};
