// SPDX-License-Identifier: Apache-2.0
// CForm_Param2.h - the tab page "パラメータ設定2": nine operating parameters,
// one radio group each (PrinterParam elements 15 and 17 to 24). The three
// return-time buttons (element 15) are enabled exactly while element 21,
// the automatic feed to the cut position, is enabled (index 0); disabling
// them keeps their selection.
#pragma once

#include "RadioParamForm.h"

class CForm_Param2 : public RadioParamForm {
public:
    CForm_Param2();

    // Every control notification first takes the buttons into the members;
    // a click on either button of element 21 then applies the enabling rule.
    void OnNotify(int controlId, ui::Notification notification) override;

protected:
    void OnValuesCopied() override;

private:
    void EnableReturnTime();
};
