// SPDX-License-Identifier: Apache-2.0
// CDensampleApp.h - the density sample application: sets up the Japanese texts
// and the dialog font, names itself "densample" (the caption of its message
// boxes) and runs the main window modally; the program ends when it closes.
#pragma once

class QApplication;

class CDensampleApp {
public:
    explicit CDensampleApp(QApplication& application);

    // Runs the main window; returns the process's exit status.
    int Run();

private:
    QApplication& m_application;
};
