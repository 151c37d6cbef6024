// SPDX-License-Identifier: Apache-2.0
#include "CDensampleDlg.h"

#include "CDensampleAboutDlg.h"
#include "DensampleIcon.h"
#include "DensampleTexts.h"
#include "resource.h"
#include "ui/DataExchange.h"
#include "ui/MessageBox.h"
#include "ui/ProcessExit.h"
#include "ui/UpDownControl.h"

#include <QDialog>
#include <QLineEdit>
#include <QMenu>

#include <algorithm>
#include <memory>
#include <string>

namespace {

QString ToQString(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

CDensampleDlg::CDensampleDlg() : ui::Dialog(IDD_DENSAMPLE_DIALOG) {}

bool CDensampleDlg::OnInitDialog() {
    ui::Dialog::OnInitDialog();
    OfferAboutEntry();
    window()->setWindowIcon(DensampleIcon());
    GetDlgItemAs<ui::UpDownControl>(IDC_DENSITY_SPIN)->SetRange32(kLowest, kHighest);

    switch (m_transfer.Read()) {
        case TransferResult::Done:
            break;
        case TransferResult::LibraryMissing:
            ShowStop(kMsgLibraryMissing, nullptr);
            ui::ExitProcess(0);
        case TransferResult::ReadFailed:
        case TransferResult::SetFailed:
            ShowStop(kMsgReadFailed, nullptr);
            ui::ExitProcess(0);
    }
    m_nDensity = m_transfer.ThermalDensity();
    UpdateData(false);
    return true;
}

void CDensampleDlg::DoDataExchange(ui::DataExchange& dx) {
    dx.Integer(IDC_DENSITY, m_nDensity);
}

void CDensampleDlg::OnNotify(int controlId, ui::Notification notification) {
    if (controlId == IDC_SEND && notification == ui::Notification::Clicked) {
        OnSend();
        return;
    }
    ui::Dialog::OnNotify(controlId, notification);
}

void CDensampleDlg::OnSend() {
    // A text that is no integer has been reported by the data exchange; the
    // send goes on with the value as it was.
    UpdateData(true);
    m_nDensity = std::clamp(m_nDensity, kLowest, kHighest);
    UpdateData(false);

    switch (m_transfer.Send(m_nDensity)) {
        case TransferResult::Done:
            break;
        case TransferResult::LibraryMissing:
            ShowStop(kMsgLibraryMissing, window());
            ui::ExitProcess(0);
        case TransferResult::ReadFailed:
            ShowStop(kMsgReadFailed, window());
            break;
        case TransferResult::SetFailed:
            ShowStop(kMsgSetFailed, window());
            break;
    }
}

void CDensampleDlg::AppendAboutEntry(QMenu& menu) {
    menu.addAction(ToQString(kAboutEntry), [this] { OnAbout(); });
}

void CDensampleDlg::OnAbout() {
    CDensampleAboutDlg about;
    about.DoModal();
}

void CDensampleDlg::OfferAboutEntry() {
    // The desktop's window menu cannot be extended by a program, so the entry
    // is offered where a user looks for more: the window's context menu, and
    // after a separator at the end of the edit field's own context menu, so
    // that the menu key reaches it from every control.
    QDialog* dialogWindow = window();
    dialogWindow->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(dialogWindow, &QWidget::customContextMenuRequested, dialogWindow,
                     [this, dialogWindow](const QPoint& position) {
                         QMenu menu(dialogWindow);
                         AppendAboutEntry(menu);
                         menu.exec(dialogWindow->mapToGlobal(position));
                     });
    auto* edit = GetDlgItemAs<QLineEdit>(IDC_DENSITY);
    edit->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(edit, &QWidget::customContextMenuRequested, edit, [this, edit](const QPoint& position) {
        const std::unique_ptr<QMenu> menu(edit->createStandardContextMenu());
        menu->addSeparator();
        AppendAboutEntry(*menu);
        menu->exec(edit->mapToGlobal(position));
    });
}

void CDensampleDlg::ShowStop(std::string_view text, QWidget* owner) {
    ui::MessageBox(std::string(text), std::string(kProgramName), ui::MB_OK | ui::MB_ICONSTOP, owner);
}
