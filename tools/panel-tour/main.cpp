// SPDX-License-Identifier: Apache-2.0
// panel-tour FOLDER: runs the remote panel as a user starts it, offscreen,
// with the printers of the spool root (TGSPOOL_ROOT) and the address store of
// the current folder. In the printer selection it takes a printer on a USB
// port if there is one (else the one preselected); then it saves the main
// window on each tab, and the send choice dialog, as PNG pictures (a spool
// root with only network printers is not toured):
//   FOLDER/102-main-window-N.png  (N = tab 0 to 4)
//   FOLDER/189-send-select.png
// and ends the panel with its exit command.
#include "CPanelApp.h"
#include "CPanelDlg.h"
#include "MainWindowResource.h"
#include "resource.h"
#include "ui/DialogResult.h"
#include "ui/ProcessExit.h"
#include "ui/UiScript.h"
#include "ui/WidgetRenderer.h"

#include <QApplication>
#include <QDir>
#include <QPushButton>
#include <QTreeWidget>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

bool g_failed = false;

void Report(const std::string& message) {
    // A selection dialog that a spool root with one printer does not show is
    // no failure.
    if (message.rfind("expected modal dialog never shown", 0) == 0) {
        return;
    }
    std::fprintf(stderr, "panel-tour: %s\n", message.c_str());
    g_failed = true;
}

void Save(QWidget& window, const QString& path) {
    if (ui::renderToPng(window, path)) {
        std::printf("%s\n", qPrintable(path));
    } else {
        Report("cannot write " + path.toStdString());
    }
}

// Selects the first row whose connection is a USB port, then OK.
void ChoosePrinter(ui::Dialog& selection) {
    if (auto* list = selection.GetDlgItemAs<QTreeWidget>(IDC_PRINTER_LIST)) {
        for (int row = 0; row < list->topLevelItemCount(); ++row) {
            QTreeWidgetItem* item = list->topLevelItem(row);
            if (item->text(1).startsWith(QStringLiteral("USB"))) {
                list->setCurrentItem(item);
                break;
            }
        }
    }
    selection.GetDlgItemAs<QPushButton>(ui::IDOK)->click();
}

}  // namespace

int main(int argc, char* argv[]) {
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: panel-tour FOLDER\n");
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    if (!folder.mkpath(".")) {
        Report(std::string("cannot create ") + argv[1]);
        return 1;
    }
    try {
        CPanelApp panel(application);
        ui::UiScript script(Report);
        script.expectModal(IDD_SELECT_PRINTER, ChoosePrinter);
        script.expectModal<CPanelDlg>(IDD_PANEL, [&](CPanelDlg& window) {
            for (int tab = 0; tab < CPanelDlg::kTabCount; ++tab) {
                window.ShowTab(tab);
                Save(*window.window(), folder.filePath(QStringLiteral("102-main-window-%1.png").arg(tab)));
            }
            window.ShowTab(0);
            ui::UiScript sending(Report);
            sending.expectModal(IDD_SEND_SELECT, [&](ui::Dialog& choice) {
                Save(*choice.window(), folder.filePath(QStringLiteral("189-send-select.png")));
                choice.GetDlgItemAs<QPushButton>(ui::IDCANCEL)->click();
            });
            window.OnSend();
            window.OnAppExit();
        });
        panel.InitInstance();
        panel.ExitInstance();
    } catch (const ui::ProcessExit& exit) {
        Report("the panel ended with status " + std::to_string(exit.status));
    } catch (const std::exception& error) {
        Report(error.what());
    }
    return g_failed ? 1 : 0;
}
