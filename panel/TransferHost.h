// SPDX-License-Identifier: Apache-2.0
// TransferHost.h - what the printer transfers need from the main window.
#pragma once

class TransferHost {
public:
    virtual ~TransferHost() = default;
    // CollectImage into m_imageCurrent; with portCheck the network form checks the
    // socket port (m_nPortCheck 1 during the collect). False when the port was refused.
    virtual bool CollectImage(bool portCheck) = 0;
    virtual void ShowImage() = 0;         // ShowImage of m_imageCurrent
    virtual void ShowTab(int index) = 0;  // "showing tab n" of the main window
    virtual bool HasPrinter() const = 0;  // m_printerName and m_portName both non-empty
    virtual void SwitchPrinter() = 0;     // the printer switch command (32798)
    virtual void CloseWindow() = 0;       // ends the main window, so the program ends
    virtual void DataCheck() = 0;         // command 32805: enables send (menu 32784, button 2002)
};
