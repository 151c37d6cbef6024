// SPDX-License-Identifier: Apache-2.0
// The remote panel's start-up, as tgpanel runs it, ended when its main window
// is first shown (the printer has been chosen and read by then), or, with
// --until-selection, when the printer selection dialog is first shown (with
// more than one printer the start-up waits there for the user).
#include "CPanelApp.h"
#include "WindowShownReporter.h"
#include "ui/FontConfiguration.h"

#include <QApplication>

#include <cstring>

int main(int argc, char* argv[]) {
    const bool untilSelection = argc > 1 && std::strcmp(argv[argc - 1], "--until-selection") == 0;
    if (untilSelection) {
        --argc;
    }
    ui::loadFontConfiguration();
    QApplication application(argc, argv);
    const WindowShownReporter reporter(untilSelection ? QStringLiteral("プリンタの選択")
                                                      : QStringLiteral("KVT Tagstamper T410 リモートパネル"));
    CPanelApp panel(application);
    if (panel.InitInstance()) {
        application.exec();
    }
    return panel.ExitInstance();
}
