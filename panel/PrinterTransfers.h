// SPDX-License-Identifier: Apache-2.0
// PrinterTransfers.h - the three commands that move settings between the
// printer and the main window's settings images: send (32784), read (32823)
// and factory (32785).
//
// Send and read bind the link library for the length of one command (loaded
// by the name "TGLINK.dll", freed before the command returns); a missing
// library or function ends the process with exit status 0. Every library call
// blocks the calling (user-interface) thread.
#pragma once

#include "CSendSelectDlg.h"
#include "SettingsImage.h"
#include "tglink.h"

#include <string_view>

class CSelectPrinterDlg;
class SettingsImageSet;
class TglinkBinding;
class TransferHost;

// The message a send ends with: its text and its icon style.
struct SendResultMessage {
    std::string_view text;
    unsigned icon;
};

class PrinterTransfers {
public:
    PrinterTransfers(SettingsImageSet& images, CSelectPrinterDlg& selection, TransferHost& host);

    int Send();      // send command 32784: 1 when it backed out, else 0
    int Read();      // read command 32823: 1 when the user chose quit, else 0
    void Factory();  // factory command 32785

private:
    // How a read ended, after as many retries as the user asked for.
    enum class ReadOutcome {
        Answered,
        FactorySettings,
        Quit
    };

    // Sets the records of the choice, proves them by reading the printer back
    // and resets it; each record proved enters the pending image.
    SendResultMessage Transmit(const TglinkBinding& tglink, const PrinterTarget& target, int choice);
    // Reads the printer into the records, offering retries, the factory
    // settings or the end of the program when it does not answer.
    ReadOutcome ReadPrinter(SettingsImage::ParamRecord& param, SettingsImage::AdjustRecord& adjust,
                            SettingsImage::AddressRecord& address);

    SettingsImageSet& m_images;
    CSelectPrinterDlg& m_selection;
    TransferHost& m_host;
    CSendSelectDlg m_sendSelect;
};
