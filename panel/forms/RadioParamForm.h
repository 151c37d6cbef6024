// SPDX-License-Identifier: Apache-2.0
// RadioParamForm.h - a parameter page: one radio group per operating
// parameter, the value of a parameter being the index of the selected
// button in template order. A group shown without a selection (a value that
// matches no button) gives back the value it was shown with; a page never
// shown gives -1.
#pragma once

#include "SettingsForm.h"
#include "ui/Dialog.h"

#include <span>
#include <vector>

// A parameter and the first button of its radio group.
struct RadioParam {
    int element;  // PrinterParam element
    int firstButtonId;
};

class RadioParamForm : public ui::Dialog, public SettingsForm {
public:
    // Copies the page's elements into its members, then the members into
    // the buttons; a value that matches no button leaves its group without
    // a selection.
    void ShowValues(const SettingsImage& image) override;
    // Takes the buttons into the members, then the members into the image; a
    // group without a selection keeps its member as shown.
    void CollectValues(SettingsImage& image) override;

    // The member of a PrinterParam element the page owns.
    int Value(int element) const;

protected:
    RadioParamForm(int templateId, std::span<const RadioParam> params);
    void DoDataExchange(ui::DataExchange& dx) override;
    // After the members were copied from an image, before the controls are
    // refreshed.
    virtual void OnValuesCopied() {}

private:
    std::span<const RadioParam> m_params;
    std::vector<int> m_values;  // one per parameter, in the order of m_params
};
