#include "CPanelApp.h"

#include "PanelFont.h"
#include "PanelMessages.h"
#include "PanelTemplates.h"
#include "ui/ApplicationSetup.h"

#include <QApplication>

CPanelApp::CPanelApp(QApplication& application) : m_application(application) {}

bool CPanelApp::InitInstance() {
    // The framework titles its own message boxes with the application's name.
    m_application.setApplicationName(
        QString::fromUtf8(kMsgTitle.data(), static_cast<qsizetype>(kMsgTitle.size())));
    ui::setUpApplication(m_application, kPanelFont);
    RegisterPanelTemplates();

    m_selectPrinter.m_startupDone = 0;
    m_selectPrinter.m_printerName.clear();
    m_selectPrinter.m_portName.clear();
    m_selectionResult = m_selectPrinter.DoModal();
    return false;
}

int CPanelApp::ExitInstance() {
    return 0;
}
