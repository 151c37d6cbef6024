// SPDX-License-Identifier: Apache-2.0
// CSelectPrinterDlg.h - the printer selection: lists the installed printers
// of the family, lets the user choose one and works out how to reach it.
//
// The main window keeps one of these for the whole run and sets
// m_printerName, m_portName and m_startupDone before each showing; after OK
// it reads the chosen printer from the members.
#pragma once

#include "ConnectionKind.h"
#include "PrinterListing.h"
#include "ui/Dialog.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class QTreeWidget;

class CSelectPrinterDlg : public ui::Dialog {
public:
    // Exit status of the program when it cannot go on with any printer.
    static constexpr int kNoUsablePrinterExitStatus = 1;
    // The port of a printer that prints into a file.
    static constexpr std::string_view kFilePort = "FILE:";

    CSelectPrinterDlg();

    // Shows the dialog modally (DoModal) and returns IDOK or IDCANCEL. At
    // start-up a single printer is chosen as soon as the rows are listed;
    // when that choice asks nothing of the user (a USB or local port other
    // than "FILE:"), it is made without building the window, which would
    // never be seen.
    int Choose();

    // Network printer: address first octet first, port as decimal text of at
    // most five characters. Changed only by a confirmed address dialog.
    std::array<std::uint8_t, 4> m_ipAddress{};
    std::string m_portNumber;
    int m_connectionKind = kConnectionUsbPort;
    // 0 while the program starts, 1 afterwards; while 0 a single printer is
    // chosen without asking.
    int m_startupDone = 0;
    // Rows listed at the last opening.
    int m_printerCount = 0;
    // On entry the current printer (preselected); after OK the chosen one.
    std::string m_printerName;
    // On entry the current printer's port; after OK the chosen row's second
    // column.
    std::string m_portName;

protected:
    void DoDataExchange(ui::DataExchange& dx) override;
    bool OnInitDialog() override;
    void OnOK() override;
    void OnNotify(int controlId, ui::Notification notification) override;

private:
    // The choice of the single row at start-up when it needs no message and
    // no address; false when the dialog has to open.
    bool TakeOnlyPrinterQuietly(const std::vector<PrinterRow>& rows);
    void SetUpColumns();
    void FillRows();
    void Preselect();
    bool HasSelectedRow() const;
    void ShowNoSelection();
    // Runs the network address dialog; false when it was cancelled.
    bool AskNetworkAddress();

    QTreeWidget* m_list = nullptr;
    // Rows listed by Choose for the opening that follows.
    std::optional<std::vector<PrinterRow>> m_listedRows;
};
