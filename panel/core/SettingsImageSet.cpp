// SPDX-License-Identifier: Apache-2.0
#include "SettingsImageSet.h"

#include "BuildFactoryImage.h"

// Zeroing all three leaves them equal, so neither change test reports a change until a command
// moves one of them. With no header or tags written, HasHeader is false for each of them.
void SettingsImageSet::ClearAtInitialisation() {
    m_imageCurrent.Clear();
    m_imageSaved.Clear();
    m_imagePrinter.Clear();
}

// Compares all 220 bytes through the defaulted operator==. A difference anywhere, including a DIP
// switch state or a filler byte, counts as a change.
bool SettingsImageSet::ChangedAgainstPrinter() const {
    return m_imageCurrent != m_imagePrinter;
}

bool SettingsImageSet::ChangedAgainstFile() const {
    return m_imageCurrent != m_imageSaved;
}

void SettingsImageSet::AcceptPrinterRead(const SettingsImage::ParamRecord& param,
                                         const SettingsImage::AdjustRecord& adjust,
                                         const SettingsImage::AddressRecord& address) {
    // Clearing first zeroes every byte that the header, the tags and the three records do not
    // cover. Two reads of the same records therefore give equal images, whatever the transfer
    // image held before.
    m_imageTransfer.Clear();
    m_imageTransfer.WriteHeaderAndTags();
    m_imageTransfer.SetParamRecord(param);
    m_imageTransfer.SetAdjustRecord(adjust);
    m_imageTransfer.SetAddressRecord(address);
    AdoptTransferEverywhere();
}

void SettingsImageSet::AcceptFactoryFallback() {
    m_imageTransfer.Clear();
    BuildFactoryImage(m_imageTransfer);
    // Puts the state 3 on every switch element from TG_dipSwitch1 to TG_dipSwitch10. This replaces
    // whatever BuildFactoryImage wrote there.
    for (int element = TG_dipSwitch1; element <= TG_dipSwitch10; ++element) {
        m_imageTransfer.SetParam(element, kUnknownDipSwitchState);
    }
    AdoptTransferEverywhere();
}

void SettingsImageSet::MarkSaved() {
    m_imageSaved = m_imageCurrent;
}

void SettingsImageSet::BeginSend() {
    m_imageTransfer = m_imageCurrent;
    // Records the printer never confirms keep their old printer values in the pending image. After
    // EndSend they still differ from the current image and count as changed.
    m_imagePending = m_imagePrinter;
}

void SettingsImageSet::EndSend() {
    m_imagePrinter = m_imagePending;
}

// No Clear here, unlike AcceptFactoryFallback. The saved and printer images are left alone, so
// both change tests report the new settings.
void SettingsImageSet::ApplyFactorySettings() {
    BuildFactoryImage(m_imageTransfer);
    m_imageCurrent = m_imageTransfer;
}

void SettingsImageSet::BeginExit() {
    m_imageTransfer = m_imageCurrent;
}

// Afterwards current, saved and printer are equal, so both change tests return false.
void SettingsImageSet::AdoptTransferEverywhere() {
    m_imageCurrent = m_imageTransfer;
    m_imageSaved = m_imageTransfer;
    m_imagePrinter = m_imageTransfer;
}
