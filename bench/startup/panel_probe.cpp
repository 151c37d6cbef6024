// SPDX-License-Identifier: Apache-2.0
// The remote panel's start-up, as tgpanel runs it, ended when its main window
// is first shown (the printer has been chosen and read by then).
#include "CPanelApp.h"
#include "WindowShownReporter.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    const WindowShownReporter reporter(QStringLiteral("KVT Tagstamper T410 リモートパネル"));
    CPanelApp panel(application);
    if (panel.InitInstance()) {
        application.exec();
    }
    return panel.ExitInstance();
}
