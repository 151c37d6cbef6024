// SPDX-License-Identifier: Apache-2.0
#include "CForm_Param2.h"

#include "FormResource.h"
#include "tglink.h"

#include <QWidget>

#include <array>

namespace {

// In template order.
constexpr std::array<RadioParam, 9> kParams{{
    {TG_blackMarkEdge, IDC_BLACK_MARK_UPPER},
    {TG_zeroSlash, IDC_ZERO_SLASH_NO},
    {TG_startupState, IDC_STARTUP_ONLINE},
    {TG_feedSwitchPrint, IDC_FEED_SWITCH_OFF},
    {TG_autoCutFeed, IDC_AUTO_CUT_FEED_ENABLED},
    {TG_autoCutReturnTime, IDC_RETURN_TIME_UNLIMITED},
    {TG_parallelAckWidth, IDC_ACK_WIDTH_SHORT},
    {TG_inputPrime, IDC_INPUT_PRIME_DISABLED},
    {TG_autoStatusSend, IDC_STATUS_SEND_DISABLED},
}};

// The three buttons of element 15, enabled or disabled together.
constexpr std::array kReturnTimeButtons{IDC_RETURN_TIME_UNLIMITED, IDC_RETURN_TIME_8S, IDC_RETURN_TIME_15S};
// The index of the "enabled" choice of element 21. Any other index disables the return-time
// buttons.
constexpr int kAutoCutFeedEnabled = 0;

}  // namespace

CForm_Param2::CForm_Param2() : RadioParamForm(IDD_FORM_PARAM2, kParams) {}

void CForm_Param2::OnNotify(int controlId, ui::Notification notification) {
    // The buttons are read into the members first, so Value(TG_autoCutFeed) already reflects the
    // click being handled.
    UpdateData(true);
    if (controlId == IDC_AUTO_CUT_FEED_ENABLED || controlId == IDC_AUTO_CUT_FEED_DISABLED) {
        EnableReturnTime();
    }
    RadioParamForm::OnNotify(controlId, notification);
}

void CForm_Param2::OnValuesCopied() {
    // Applies the same rule after the values are copied, so the buttons follow the value shown
    // rather than the last click.
    EnableReturnTime();
}

void CForm_Param2::EnableReturnTime() {
    // With element 21 at 0 all three buttons are enabled; with 1 they are all disabled. Only
    // setEnabled is touched, so the selected button stays selected.
    const bool enabled = Value(TG_autoCutFeed) == kAutoCutFeedEnabled;
    for (const int id : kReturnTimeButtons) {
        if (QWidget* button = GetDlgItem(id)) {
            button->setEnabled(enabled);
        }
    }
}
