// SPDX-License-Identifier: Apache-2.0
#include "CForm_Param.h"

#include "FormResource.h"
#include "tglink.h"

#include <array>

namespace {

// In template order.
constexpr std::array<RadioParam, 10> kParams{{
    {TG_wireBreakErrorAtPowerOn, IDC_WIRE_BREAK_YES},
    {TG_paperCheckAtPowerOn, IDC_PAPER_CHECK_YES},
    {TG_errorBuzzer, IDC_BUZZER_ON},
    {TG_coverCloseStopPosition, IDC_COVER_STOP_KEEP},
    {TG_cutterMode, IDC_CUTTER_FULL},
    {TG_autoTopAlignment, IDC_TOP_ALIGN_ENABLED},
    {TG_thinPaperMode, IDC_THIN_PAPER_DISABLED},
    {TG_printDirection, IDC_PRINT_DIRECTION_COMMAND},
    {TG_mirrorPrint, IDC_MIRROR_COMMAND},
    {TG_backFeedSpeed, IDC_BACK_FEED_4IPS},
}};

}  // namespace

// Builds the page from template IDD_FORM_PARAM and kParams. kParams has one entry per radio group,
// each pairing a PrinterParam element with a button of that group.
CForm_Param::CForm_Param() : RadioParamForm(IDD_FORM_PARAM, kParams) {}
