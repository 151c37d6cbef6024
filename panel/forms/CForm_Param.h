// SPDX-License-Identifier: Apache-2.0
// CForm_Param.h - the tab page "パラメータ設定1": ten operating parameters,
// one radio group each (PrinterParam elements 10 to 14, 16 and 25 to 28).
#pragma once

#include "RadioParamForm.h"

class CForm_Param : public RadioParamForm {
public:
    CForm_Param();
};
