// CPanelApp.h - the remote panel application: start-up and end.
//
// Start-up sets up the Japanese texts and the dialog font, makes the dialog
// templates findable and runs the first printer selection (with the network
// address dialog for a network printer). During start-up a single listed
// printer is taken without asking; no usable printer, or "FILE:" as the only
// one, ends the program at once with exit status 1.
#pragma once

#include "CSelectPrinterDlg.h"

class QApplication;

class CPanelApp {
public:
    explicit CPanelApp(QApplication& application);

    // Runs the start-up. Returns false when the program has nothing left to
    // run in the message loop, so it goes straight to ExitInstance.
    bool InitInstance();
    // The process's exit status.
    int ExitInstance();

    // The printer chosen at start-up (after OK).
    const CSelectPrinterDlg& PrinterSelection() const { return m_selectPrinter; }
    // The result of the first printer selection: ui::IDOK or ui::IDCANCEL.
    int PrinterSelectionResult() const { return m_selectionResult; }

private:
    QApplication& m_application;
    CSelectPrinterDlg m_selectPrinter;
    int m_selectionResult = 0;
};
