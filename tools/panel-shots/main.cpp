// SPDX-License-Identifier: Apache-2.0
// panel-shots FOLDER: renders each dialog of the remote panel into
// FOLDER/<template id>-<name>.png, offscreen, as the dialog shows itself
// after its own opening code ran with sample printers and a sample address
// store; each settings form with the factory settings and with a sample
// image (FormShots.h); and the main window's drop-down menus (MenuShots.h).
#include "CNetAddressDlg.h"
#include "CReadFailDlg.h"
#include "CSelectPrinterDlg.h"
#include "CSendSelectDlg.h"
#include "FormShots.h"
#include "MenuShots.h"
#include "NetAddressStore.h"
#include "PanelFont.h"
#include "PanelTemplates.h"
#include "SampleSpool.h"
#include "resource.h"
#include "ui/ApplicationSetup.h"
#include "ui/DialogResult.h"
#include "ui/UiScript.h"
#include "ui/WidgetRenderer.h"

#include <QApplication>
#include <QDialog>
#include <QDir>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

bool g_failed = false;

void Report(const std::string& message) {
    std::fprintf(stderr, "panel-shots: %s\n", message.c_str());
    g_failed = true;
}

// Queues a modal showing of templateId that is drawn into path and then
// cancelled.
void ExpectShot(ui::UiScript& script, int templateId, const QString& path) {
    script.expectModal(templateId, [path](ui::Dialog& dialog) {
        if (ui::renderToPng(*dialog.window(), path)) {
            std::printf("%s\n", qPrintable(path));
        } else {
            Report("cannot write " + path.toStdString());
        }
        dialog.EndDialog(ui::IDCANCEL);
    });
}

}  // namespace

int main(int argc, char* argv[]) {
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: panel-shots FOLDER\n");
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    if (!folder.mkpath(".")) {
        Report(std::string("cannot create ") + argv[1]);
        return 1;
    }
    ui::setUpApplication(application, kPanelFont);
    RegisterPanelTemplates();

    try {
        const SampleSpool spool;
        std::filesystem::current_path(spool.scratch());
        NetAddressStore().Write({{10, 1, 2, 3}, 20000});

        ui::UiScript script(Report);
        ExpectShot(script, IDD_SELECT_PRINTER, folder.filePath("152-select-printer.png"));
        ExpectShot(script, IDD_NET_ADDRESS, folder.filePath("217-net-address.png"));
        ExpectShot(script, IDD_SEND_SELECT, folder.filePath("189-send-select.png"));
        ExpectShot(script, IDD_READ_FAIL, folder.filePath("218-read-fail.png"));

        CSelectPrinterDlg selectPrinter;
        selectPrinter.m_startupDone = 1;
        selectPrinter.m_printerName = "KVT Tagstamper T410 出荷";
        selectPrinter.DoModal();
        CNetAddressDlg netAddress;
        netAddress.DoModal();
        CSendSelectDlg sendSelect([] {});
        sendSelect.SelectChoice();
        CReadFailDlg readFail;
        readFail.DoModal();
        std::filesystem::current_path(QDir::tempPath().toStdString());
        ShootForms(folder, Report);
        ShootMenus(folder, Report);
    } catch (const std::exception& error) {
        Report(error.what());
    }
    return g_failed ? 1 : 0;
}
