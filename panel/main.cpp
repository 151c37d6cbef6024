// SPDX-License-Identifier: Apache-2.0
// tgpanel: the remote panel for the KVT Tagstamper T410.
#include "CPanelApp.h"
#include "standard_options.h"
#include "ui/FontConfiguration.h"

#include <QApplication>

#include <cstdio>

namespace {

// The usage text is passed to answerStandardOptions.
constexpr char kUsage[] =
    "usage: tgpanel [--help | --version]\n"
    "Reads and changes the settings of a KVT Tagstamper T410 label printer on the\n"
    "print spooler or on the network. The words /RegServer, /UnregServer,\n"
    "/Embedding and /Automation end the program without a window.\n";

}  // namespace

int main(int argc, char* argv[]) {
    // Standard options are answered from the arguments after the program name, before any
    // QApplication exists; a returned status ends the program with that code.
    if (const auto status =
            tgprogram::answerStandardOptions({argv + 1, argv + argc}, "tgpanel", kUsage, stdout, stderr)) {
        return *status;
    }
    // The font configuration is loaded before QApplication is constructed.
    ui::loadFontConfiguration();
    QApplication application(argc, argv);
    CPanelApp panel(application);
    // The event loop runs only if InitInstance succeeds, while ExitInstance runs in either case
    // and gives the exit status.
    if (panel.InitInstance()) {
        application.exec();
    }
    return panel.ExitInstance();
}
