// SPDX-License-Identifier: Apache-2.0
// CDensampleDlg.h - densample's main window: the direct-thermal print density
// adjustment of the printer "KVT Tagstamper T4103", read when the window opens
// and sent back with "送信" (button 1003).
//
// The window opens only with a value read from the printer; a failed read, or
// TGLINK missing, ends the program at once with exit status 0 after a message.
// Enter, Escape and the close box end the window, and with it the program.
// The about entry is in the window's context menu (right mouse button on the
// window, or the menu key) and at the end of the edit field's context menu.
#pragma once

#include "DensityTransfer.h"
#include "ui/Dialog.h"

#include <string_view>

class QMenu;
class QWidget;

class CDensampleDlg : public ui::Dialog {
public:
    // The range of the density adjustment, in steps.
    static constexpr int kLowest = -10;
    static constexpr int kHighest = 10;

    CDensampleDlg();

    // Adds the entry that opens the about box to a context menu.
    void AppendAboutEntry(QMenu& menu);
    // Shows the about box.
    void OnAbout();

    // The value shown in edit field 1001.
    int m_nDensity = 0;

protected:
    bool OnInitDialog() override;
    void OnNotify(int controlId, ui::Notification notification) override;
    void DoDataExchange(ui::DataExchange& dx) override;

private:
    void OnSend();
    void OfferAboutEntry();
    // A message with the stop icon, captioned with the program's name.
    static void ShowStop(std::string_view text, QWidget* owner);

    DensityTransfer m_transfer;
};
