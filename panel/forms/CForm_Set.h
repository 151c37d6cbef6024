// SPDX-License-Identifier: Apache-2.0
// CForm_Set.h - the tab page "微調整設定  ": the eight fine adjustments of
// PrinterAdjust, each as an edit with up-down arrows and, for the six
// position corrections, a direction box. The texts are corrected while they
// change (AdjustText.h); collecting never fails.
#pragma once

#include "AdjustText.h"
#include "SettingsForm.h"
#include "ui/Dialog.h"

#include <array>
#include <string>

namespace ui {
class UpDownControl;
}

class CForm_Set : public ui::Dialog, public SettingsForm {
public:
    CForm_Set();

    // Sets every up-down's position first, then writes all fourteen texts.
    void ShowValues(const SettingsImage& image) override;
    // Takes the texts from the controls and converts them, elements 0 to 7.
    void CollectValues(SettingsImage& image) override;

    bool OnInitDialog() override;
    void OnNotify(int controlId, ui::Notification notification) override;

protected:
    void DoDataExchange(ui::DataExchange& dx) override;

private:
    static constexpr int kDirectionCount = kAdjustRowCount - kFirstPositionElement;

    ui::UpDownControl* SpinOf(int element) const;
    void CorrectEdit(int element);

    std::array<std::string, kAdjustRowCount> m_editText;
    std::array<std::string, kDirectionCount> m_directionText;  // elements 2 to 7
};
