#include "CPanelApp.h"

#include "PanelTemplates.h"

#include <ui/ApplicationSetup.h>

CPanelApp::CPanelApp(QApplication &application) : m_application(application) {}

bool CPanelApp::InitInstance()
{
    ui::setUpApplication(m_application);
    RegisterPanelTemplates();

    m_selectPrinter.m_startupDone = 0;
    m_selectPrinter.m_printerName.clear();
    m_selectPrinter.m_portName.clear();
    m_selectionResult = m_selectPrinter.DoModal();
    return false;
}

int CPanelApp::ExitInstance()
{
    return 0;
}
