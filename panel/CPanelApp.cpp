// SPDX-License-Identifier: Apache-2.0
#include "CPanelApp.h"

#include "CPanelDlg.h"
#include "CommandLineWords.h"
#include "PanelFont.h"
#include "PanelMessages.h"
#include "PanelTemplates.h"
#include "ui/ApplicationSetup.h"

#include <QApplication>

namespace {

std::vector<std::string> ArgumentsOf(const QApplication& application) {
    std::vector<std::string> arguments;
    const QStringList all = application.arguments();
    for (qsizetype i = 1; i < all.size(); ++i) {
        arguments.push_back(all[i].toStdString());
    }
    return arguments;
}

}  // namespace

CPanelApp::CPanelApp(QApplication& application, std::string instanceName)
    : m_application(application), m_instance(std::move(instanceName)) {}

bool CPanelApp::InitInstance() {
    // The framework titles its own message boxes with the application's name.
    m_application.setApplicationName(
        QString::fromUtf8(kMsgTitle.data(), static_cast<qsizetype>(kMsgTitle.size())));
    ui::setUpApplication(m_application, kPanelFont);
    RegisterPanelTemplates();

    const CommandLineWords words = ParseCommandLineWords(ArgumentsOf(m_application));
    // Registration has nothing to enter; a component start has no window and
    // nothing that could ever end the program, so it ends at once too.
    if (words.registration || words.component) {
        return false;
    }
    if (!m_instance.Acquire()) {
        return false;  // the running copy has been asked to come forward
    }

    CPanelDlg mainWindow;
    m_mainWindow = &mainWindow;
    m_instance.SetRaiseHandler([this] {
        if (m_mainWindow != nullptr && m_mainWindow->window() != nullptr) {
            instance::RestoreAndRaise(*m_mainWindow->window());
        }
    });
    mainWindow.DoModal();
    m_mainWindow = nullptr;
    m_instance.Release();
    return false;
}

int CPanelApp::ExitInstance() {
    return 0;
}
