// SPDX-License-Identifier: Apache-2.0
// CPanelApp.h - the remote panel application: start-up and end.
//
// Start-up sets up the Japanese texts and the dialog font and makes the
// program's resources findable; then the command line decides: the words
// "RegServer" / "UnregServer" end the program at once, "Embedding" /
// "Automation" start no window (and, with nothing else to run, the program
// ends). A second copy of the program (by its executable file name) asks the
// running one to bring its main window forward and ends. Otherwise the main
// window runs modally; the program ends when it closes.
#pragma once

#include "single_instance.h"

#include <string>

class CPanelDlg;
class QApplication;

class CPanelApp {
public:
    // instanceName: the name that keeps a second copy from running; the
    // executable's file name unless a test gives another.
    explicit CPanelApp(QApplication& application, std::string instanceName = instance::ApplicationName());

    // Runs the start-up and the main window. Returns false when the program
    // has nothing left to run in the message loop, so it goes straight to
    // ExitInstance (always, as the main window has ended by then).
    bool InitInstance();
    // The process's exit status.
    int ExitInstance();

    // The main window while it runs, else null.
    CPanelDlg* MainWindow() const { return m_mainWindow; }

private:
    QApplication& m_application;
    instance::SingleInstance m_instance;
    CPanelDlg* m_mainWindow = nullptr;
};
