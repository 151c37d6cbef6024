// SPDX-License-Identifier: Apache-2.0
#include "CDensampleApp.h"

#include "CDensampleDlg.h"
#include "DensampleIcon.h"
#include "DensampleTemplates.h"
#include "DensampleTexts.h"
#include "ui/ApplicationSetup.h"

#include <QApplication>

CDensampleApp::CDensampleApp(QApplication& application) : m_application(application) {}

int CDensampleApp::Run() {
    // kProgramName is a string_view that need not end in a NUL, so its length is passed explicitly
    // instead of relying on a terminator.
    m_application.setApplicationName(
        QString::fromUtf8(kProgramName.data(), static_cast<qsizetype>(kProgramName.size())));
    QApplication::setWindowIcon(DensampleIcon());
    ui::setUpApplication(m_application, kDensampleFont);
    // Both dialogs name their templates only by id, so the templates are registered before the
    // main window below is created.
    RegisterDensampleTemplates();

    CDensampleDlg dialog;
    dialog.DoModal();
    // DoModal's result is not looked at: once the main window closes, the exit status is 0.
    return 0;
}
