// SPDX-License-Identifier: Apache-2.0
// tgpanel: the remote panel for the KVT Tagstamper T410.
#include "CPanelApp.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    CPanelApp panel(application);
    if (panel.InitInstance()) {
        application.exec();
    }
    return panel.ExitInstance();
}
