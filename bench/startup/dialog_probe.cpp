// SPDX-License-Identifier: Apache-2.0
// The baseline: a minimal Qt Widgets program that shows one empty dialog,
// ended when the dialog is first shown.
#include "WindowShownReporter.h"

#include <QApplication>
#include <QDialog>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    const WindowShownReporter reporter(QStringLiteral("baseline"));
    QDialog dialog;
    dialog.setWindowTitle(QStringLiteral("baseline"));
    return dialog.exec();
}
