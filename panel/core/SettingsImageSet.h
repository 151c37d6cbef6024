// SPDX-License-Identifier: Apache-2.0
// SettingsImageSet.h - the five copies of the settings image that the main
// window keeps, how each command moves them, and the two change tests.
//
//   m_imageCurrent   what the forms show; written to a settings file and the
//                    source of every send
//   m_imageSaved     reference for "changed against the file": as last read
//                    from or written to a settings file, or read from the
//                    printer
//   m_imagePrinter   reference for "changed against the printer": as last
//                    read from the printer, updated by each confirmed send
//   m_imageTransfer  the image last handed to the link library or received
//                    from it; where the factory settings are built
//   m_imagePending   scratch copy during a send: the printer reference plus
//                    each record the printer has confirmed
//
// Nothing marks an image as changed: a change is found by comparing all 220
// bytes (header, tags, filler and DIP switch states included) at the moment
// a command asks.
#pragma once

#include "SettingsImage.h"

class SettingsImageSet {
public:
    // The DIP switch state given to every switch when the printer could not
    // be read.
    static constexpr std::int32_t kUnknownDipSwitchState = 3;

    // Window initialisation: current, saved and printer image all zero.
    void ClearAtInitialisation();

    bool ChangedAgainstPrinter() const;
    bool ChangedAgainstFile() const;

    // A read from the printer succeeded: the transfer image becomes header,
    // tags and the three records received; current, saved and printer image
    // take it.
    void AcceptPrinterRead(const SettingsImage::ParamRecord& param, const SettingsImage::AdjustRecord& adjust,
                           const SettingsImage::AddressRecord& address);

    // A read failed and the user took the factory settings: the transfer
    // image is zeroed, gets the factory settings and the DIP switch state
    // "unknown"; current, saved and printer image take it.
    void AcceptFactoryFallback();

    // A settings file was written from, or read into, the current image.
    void MarkSaved();

    // A send starts: the transfer image is the current one, the pending image
    // the printer reference. The caller copies each record the printer
    // confirmed into m_imagePending.
    void BeginSend();
    // A send ends, whatever its outcome: the printer reference takes the
    // pending image.
    void EndSend();

    // The factory command: the factory settings are built over the transfer
    // image (its DIP switch states stay) and become the current image.
    void ApplyFactorySettings();

    // The exit command hands the current image to the transfer image.
    void BeginExit();

    SettingsImage m_imageCurrent;
    SettingsImage m_imageSaved;
    SettingsImage m_imagePrinter;
    SettingsImage m_imageTransfer;
    SettingsImage m_imagePending;

private:
    void AdoptTransferEverywhere();
};
