// SPDX-License-Identifier: Apache-2.0
#include "PrinterTransfers.h"

#include "CReadFailDlg.h"
#include "CSelectPrinterDlg.h"
#include "PanelMessageBox.h"
#include "PanelMessages.h"
#include "SendRecords.h"
#include "SettingsImageSet.h"
#include "TglinkBinding.h"
#include "TransferHost.h"
#include "TransferMessages.h"
#include "TransferTarget.h"
#include "ui/MessageBox.h"

#include <cstdint>
#include <string_view>

namespace {

// Any choice other than the first three, including send-all, gets the send-all success message.
SendResultMessage SuccessMessage(int choice) {
    switch (choice) {
        case kSendParam:
            return {kMsgSentParam, ui::MB_ICONINFORMATION};
        case kSendAdjust:
            return {kMsgSentAdjust, ui::MB_ICONINFORMATION};
        case kSendAddress:
            return {kMsgSentAddress, ui::MB_ICONINFORMATION};
        default:
            return {kMsgSentAll, ui::MB_ICONINFORMATION};
    }
}

void Show(const SendResultMessage& message) {
    // The box is shown without an owner window.
    PanelMessageBox(message.text, ui::MB_OK | message.icon, nullptr);
}

// Choices outside kSendParam..kSendAll transmit nothing, yet Send still calls EndSend and returns
// 0.
bool ChoiceSends(int choice) {
    return choice >= kSendParam && choice <= kSendAll;
}

bool ChoiceChangesAddress(int choice) {
    return choice == kSendAddress || choice == kSendAll;
}

}  // namespace

// The data-check callback captures host by reference, so host must outlive this object.
PrinterTransfers::PrinterTransfers(SettingsImageSet& images, CSelectPrinterDlg& selection, TransferHost& host)
    : m_images(images), m_selection(selection), m_host(host), m_sendSelect([&host] { host.DataCheck(); }) {}

int PrinterTransfers::Send() {
    // Without a printer, the user is told and SwitchPrinter runs; the send then goes on either
    // way.
    if (!m_host.HasPrinter()) {
        PanelMessageBox(kMsgNoPrinterSelected, ui::MB_OK | ui::MB_ICONEXCLAMATION, nullptr);
        m_host.SwitchPrinter();
    }
    // The target is built after the possible switch, so it uses the selection's current members.
    const TransferTarget target(m_selection.m_connectionKind, m_selection.m_printerName,
                                m_selection.m_ipAddress, m_selection.m_portNumber);
    // A failed collection returns 1 before BeginSend.
    if (!m_host.CollectImage(true)) {
        return 1;
    }
    m_images.BeginSend();
    const int choice = m_sendSelect.SelectChoice();

    // The binding is made before the choice is checked. Cancelling here, or at the address
    // question, returns 1 without EndSend after BeginSend has run.
    const TglinkBinding tglink(TglinkBinding::Use::Send);
    if (choice == CSendSelectDlg::kCancelled) {
        return 1;
    }
    if (ChoiceChangesAddress(choice) &&
        PanelMessageBox(kMsgAskAddressChange, ui::MB_OKCANCEL | ui::MB_ICONEXCLAMATION, nullptr) !=
            ui::IDOK) {
        return 1;
    }
    if (ChoiceSends(choice)) {
        Show(Transmit(tglink, *target.get(), choice));
    }
    m_images.EndSend();
    return 0;
}

SendResultMessage PrinterTransfers::Transmit(const TglinkBinding& tglink, const PrinterTarget& target,
                                             int choice) {
    SendRecords sent = RecordsOfChoice(m_images.m_imageTransfer, choice);
    tgclient::WriteOptions options;
    // Read-back is requested for every connection except a local port.
    options.readBack = m_selection.m_connectionKind != kConnectionLocalPort;
    const tgclient::WriteOutcome outcome = tgclient::verifiedWrite(tglink.functions(), target, sent, options);
    // The steps are checked in order: set, read-back, compare. Only the first failure is reported,
    // and then nothing is stored.
    if (outcome.set == tgclient::StepResult::Failed) {
        return {kMsgSendFailed, ui::MB_ICONINFORMATION};
    }
    if (outcome.readBack == tgclient::StepResult::Failed) {
        return {kMsgReadBackFailed, ui::MB_ICONSTOP};
    }
    if (outcome.compare == tgclient::StepResult::Failed) {
        return {kMsgVerifyFailed, ui::MB_ICONEXCLAMATION};
    }
    if (outcome.readBack == tgclient::StepResult::Done) {
        // DIP switch states are taken from the read-back parameters only when the read-back was
        // actually done.
        TakeDipSwitchStates(sent, outcome.readBackRecords.param);
    }
    // The sent records are stored before the reset result is checked, so a failed reset still
    // leaves them in m_imagePending.
    StoreSentRecords(sent, m_images.m_imagePending);
    if (outcome.reset == tgclient::StepResult::Failed) {
        return {kMsgResetFailed, ui::MB_ICONSTOP};
    }
    return SuccessMessage(choice);
}

int PrinterTransfers::Read() {
    // At start-up there is no collection and no question, and the read goes ahead at once.
    const bool startupDone = m_selection.m_startupDone != 0;
    if (startupDone) {
        m_host.CollectImage(false);
        if (PanelMessageBox(kMsgAskRead, ui::MB_YESNO | ui::MB_ICONEXCLAMATION, nullptr) != ui::IDYES) {
            return 0;
        }
    }

    SettingsImage::ParamRecord param{};
    SettingsImage::AdjustRecord adjust{};
    SettingsImage::AddressRecord address{};
    // The transfer image is cleared before reading, whatever the outcome.
    m_images.m_imageTransfer.Clear();
    switch (ReadPrinter(param, adjust, address)) {
        case ReadOutcome::Quit:
            if (startupDone) {
                // The window is closed only after start-up; in both cases 1 tells the caller to
                // quit.
                m_host.CloseWindow();
            }
            return 1;
        case ReadOutcome::FactorySettings:
            m_images.AcceptFactoryFallback();
            m_host.ShowImage();
            return 0;
        case ReadOutcome::Answered:
            m_images.AcceptPrinterRead(param, adjust, address);
            m_host.ShowImage();
            if (startupDone) {
                m_host.ShowTab(0);
                PanelMessageBox(kMsgReadDone, ui::MB_OK | ui::MB_ICONINFORMATION, nullptr);
            }
            return 0;
    }
    return 0;
}

PrinterTransfers::ReadOutcome PrinterTransfers::ReadPrinter(SettingsImage::ParamRecord& param,
                                                            SettingsImage::AdjustRecord& adjust,
                                                            SettingsImage::AddressRecord& address) {
    const TransferTarget target(m_selection.m_connectionKind, m_selection.m_printerName,
                                m_selection.m_ipAddress, m_selection.m_portNumber);
    const TglinkBinding tglink(TglinkBinding::Use::Read);
    std::int32_t systemError = 0;
    // Repeats until the printer answers or the user chooses OK or quit. Every other end of the
    // failure dialog, including its close box, tries again.
    for (;;) {
        if (tglink.functions().getPrinterParam(target.get(), param.data(), adjust.data(), address.data(),
                                               &systemError) == 0) {
            return ReadOutcome::Answered;
        }
        CReadFailDlg failure;
        if (failure.DoModal() != ui::IDOK) {
            continue;  // retry
        }
        if (failure.m_quit != 0) {
            PanelMessageBox(kMsgQuitting, ui::MB_OK | ui::MB_ICONINFORMATION, nullptr);
            return ReadOutcome::Quit;
        }
        // Tab 0 is shown before the message; the caller then applies the factory fallback.
        m_host.ShowTab(0);
        PanelMessageBox(kMsgShowingFactory, ui::MB_OK | ui::MB_ICONINFORMATION, nullptr);
        return ReadOutcome::FactorySettings;
    }
}

void PrinterTransfers::Factory() {
    // Anything but OK leaves the image and the view as they are.
    if (PanelMessageBox(kMsgAskFactory, ui::MB_OKCANCEL | ui::MB_ICONEXCLAMATION, nullptr) != ui::IDOK) {
        return;
    }
    // The settings are applied first, then the image and tab 0 are shown, and only then the
    // message appears.
    m_images.ApplyFactorySettings();
    m_host.ShowImage();
    m_host.ShowTab(0);
    PanelMessageBox(kMsgFactoryShown, ui::MB_OK | ui::MB_ICONINFORMATION, nullptr);
}
