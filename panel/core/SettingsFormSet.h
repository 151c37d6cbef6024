// SPDX-License-Identifier: Apache-2.0
// SettingsFormSet.h - the five tab forms in tab order, and the exchange of a
// settings image with them.
#pragma once

#include "SettingsForm.h"

#include <array>
#include <cstddef>

class SettingsFormSet {
public:
    // Tab order: CForm_Param, CForm_Param2, CForm_Set, CForm_IP, CForm_DIPSW.
    static constexpr std::size_t kFormCount = 5;
    // The last form (DIP switch states) only shows values.
    static constexpr std::size_t kEditingFormCount = 4;

    explicit SettingsFormSet(const std::array<SettingsForm*, kFormCount>& forms);

    // ShowValues on all five forms, in tab order.
    void ShowImage(const SettingsImage& image) const;
    // CollectValues on the four editing forms, in tab order. The DIP switch
    // states, header, tags and filler keep what the image held.
    void CollectImage(SettingsImage& image) const;

private:
    std::array<SettingsForm*, kFormCount> m_forms;
};
