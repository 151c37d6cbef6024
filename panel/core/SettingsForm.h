// SPDX-License-Identifier: Apache-2.0
// SettingsForm.h - what a settings tab page offers the main window: showing
// the values of an image in its controls and collecting them back.
#pragma once

#include "SettingsImage.h"

class SettingsForm {
public:
    virtual ~SettingsForm() = default;

    // Image to controls.
    virtual void ShowValues(const SettingsImage& image) = 0;
    // Controls to image: writes only the elements the form edits.
    virtual void CollectValues(SettingsImage& image) = 0;
};
