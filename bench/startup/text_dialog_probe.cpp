// SPDX-License-Identifier: Apache-2.0
// What any of the system's dialogs showing Japanese text pays: a minimal Qt
// dialog with one line of the panel's text, its font configuration loaded
// and its toolkit set up (dialog font, style, Japanese catalogue) as the
// panel does; ended when the dialog is first shown. Beside the empty dialog
// it gives the cost of the text stack alone (font configuration, font
// database, the font itself, the first shaping of Latin and Japanese text);
// beside the panel, the cost of the panel's own windows and its first
// printer read.
#include "PanelFont.h"
#include "PanelForms.h"
#include "WindowShownReporter.h"
#include "ui/ApplicationSetup.h"
#include "ui/FontConfiguration.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>

#include <string_view>

int main(int argc, char* argv[]) {
    ui::loadFontConfiguration();
    QApplication application(argc, argv);
    ui::setUpApplication(application, kPanelFont);
    const WindowShownReporter reporter(QStringLiteral("text"));
    QDialog dialog;
    dialog.setWindowTitle(QStringLiteral("text"));
    const std::string_view title = kSettingsPages.front().tabTitle;
    new QLabel(QString::fromUtf8(title.data(), static_cast<qsizetype>(title.size())), &dialog);
    return dialog.exec();
}
