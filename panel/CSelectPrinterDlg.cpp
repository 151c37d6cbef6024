// SPDX-License-Identifier: Apache-2.0
#include "CSelectPrinterDlg.h"

#include "CNetAddressDlg.h"
#include "PanelMessageBox.h"
#include "PanelMessages.h"
#include "PrinterListing.h"
#include "resource.h"
#include "ui/MessageBox.h"
#include "ui/ProcessExit.h"

#include <QByteArray>
#include <QDialog>
#include <QHeaderView>
#include <QString>
#include <QTreeWidget>

namespace {

// Column 0 shows the printer name and column 1 shows the connection; the widths are given to
// setColumnWidth.
constexpr int kNameColumn = 0;
constexpr int kConnectionColumn = 1;
constexpr int kNameColumnWidth = 200;
constexpr int kConnectionColumnWidth = 90;

// Each cell keeps the spooler's bytes beside the text it shows, so that a
// name that is not valid UTF-8 still reaches the spooler unchanged.
void SetCell(QTreeWidgetItem& row, int column, const std::string& bytes) {
    row.setText(column, QString::fromStdString(bytes));
    row.setData(column, Qt::UserRole, QByteArray::fromStdString(bytes));
}

// Returns the bytes kept by SetCell, not the text on screen. A cell without stored bytes gives an
// empty string.
std::string CellBytes(const QTreeWidgetItem& row, int column) {
    return row.data(column, Qt::UserRole).toByteArray().toStdString();
}

}  // namespace

CSelectPrinterDlg::CSelectPrinterDlg() : ui::Dialog(IDD_SELECT_PRINTER) {}

int CSelectPrinterDlg::Choose() {
    // Only at start-up are the rows listed before the window exists. If the single row needs
    // nothing from the user, IDOK is returned without DoModal. Otherwise the rows are kept, so
    // FillRows does not enumerate the spooler a second time.
    if (m_startupDone == 0) {
        std::vector<PrinterRow> rows = PrinterListing::List();
        if (TakeOnlyPrinterQuietly(rows)) {
            return ui::IDOK;
        }
        m_listedRows = std::move(rows);
    }
    return DoModal();
}

// What opening and OnOK do with a single row at start-up, up to the end of
// the dialog with OK, for the rows that need nothing else: the row is
// preselected, its names taken and its port classified.
bool CSelectPrinterDlg::TakeOnlyPrinterQuietly(const std::vector<PrinterRow>& rows) {
    // With no rows, several rows or the file port, the window must open, so that OnInitDialog and
    // OnOK can show their messages or exit.
    if (rows.size() != 1 || rows.front().connection == kFilePort) {
        return false;
    }
    const std::optional<ConnectionKind> kind =
        ClassifyPortDescription(PrinterListing::PortDescription(rows.front().connection));
    // An unclassified port needs the unsupported-port message, and a network port needs the
    // address dialog, so both cases open the window.
    if (!kind || *kind == kConnectionNetwork) {
        return false;
    }
    // Sets the same members that OnInitDialog and OnOK would have set for this row.
    m_printerCount = 1;
    m_printerName = rows.front().printerName;
    m_portName = rows.front().connection;
    m_connectionKind = *kind;
    return true;
}

void CSelectPrinterDlg::DoDataExchange(ui::DataExchange&) {
    // Only looks up the list control; no values are exchanged.
    m_list = GetDlgItemAs<QTreeWidget>(IDC_PRINTER_LIST);
}

bool CSelectPrinterDlg::OnInitDialog() {
    ui::Dialog::OnInitDialog();
    SetUpColumns();
    FillRows();

    // The count comes from the rows actually filled, so a failed enumeration gives 0 and the
    // program exits.
    m_printerCount = m_list->topLevelItemCount();
    if (m_printerCount == 0) {
        PanelMessageBox(kMsgNoPrinter, ui::MB_OK | ui::MB_ICONEXCLAMATION, window());
        ui::ExitProcess(kNoUsablePrinterExitStatus);
    }

    Preselect();
    // A single row at start-up is confirmed at once. If OnOK stops (unsupported port, cancelled
    // address or file port), the dialog stays open with its message.
    if (m_printerCount == 1 && m_startupDone == 0) {
        OnOK();
    }
    return true;
}

void CSelectPrinterDlg::OnOK() {
    if (!HasSelectedRow()) {
        ShowNoSelection();
        return;
    }
    // Not null here, because HasSelectedRow has just checked it.
    const QTreeWidgetItem* row = m_list->currentItem();
    m_printerName = CellBytes(*row, kNameColumn);
    m_portName = CellBytes(*row, kConnectionColumn);

    const std::optional<ConnectionKind> kind =
        ClassifyPortDescription(PrinterListing::PortDescription(m_portName));
    if (!kind) {
        PanelMessageBox(kMsgUnsupportedPort, ui::MB_OK | ui::MB_ICONEXCLAMATION, window());
        GotoDlgCtrl(IDC_PRINTER_LIST);
        return;
    }
    m_connectionKind = *kind;

    // Cancelling the address dialog clears both names and keeps the dialog open. m_ipAddress and
    // m_portNumber then keep their earlier values.
    if (m_connectionKind == kConnectionNetwork && !AskNetworkAddress()) {
        m_printerName.clear();
        m_portName.clear();
        GotoDlgCtrl(IDC_PRINTER_LIST);
        return;
    }

    // The selection is checked again, as the address dialog has run modally in the meantime.
    if (!HasSelectedRow()) {
        ShowNoSelection();
        return;
    }

    // A file printer that is the only row ends the program with status 1. If there are other rows,
    // an information message is shown and the dialog stays open for another choice, although
    // m_printerName and m_portName already hold the file printer.
    if (m_portName == kFilePort) {
        if (m_list->topLevelItemCount() == 1) {
            PanelMessageBox(kMsgFileOnlyPrinter, ui::MB_OK | ui::MB_ICONEXCLAMATION, window());
            ui::ExitProcess(kNoUsablePrinterExitStatus);
        }
        PanelMessageBox(kMsgFilePrinter, ui::MB_OK | ui::MB_ICONINFORMATION, window());
        return;
    }

    ui::Dialog::OnOK();
}

void CSelectPrinterDlg::OnNotify(int controlId, ui::Notification notification) {
    // A double-click acts as OK only on a selected row, and it is never passed on to the base
    // class.
    if (controlId == IDC_PRINTER_LIST && notification == ui::Notification::DoubleClicked) {
        if (HasSelectedRow()) {
            OnOK();
        }
        return;
    }
    ui::Dialog::OnNotify(controlId, notification);
}

void CSelectPrinterDlg::SetUpColumns() {
    m_list->setColumnCount(2);
    m_list->setHeaderLabels({QStringLiteral("プリンタ名"), QStringLiteral("接続先")});
    m_list->setColumnWidth(kNameColumn, kNameColumnWidth);
    m_list->setColumnWidth(kConnectionColumn, kConnectionColumnWidth);
    m_list->header()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // The columns keep their fixed widths; the connection column does not stretch to fill the
    // header.
    m_list->header()->setStretchLastSection(false);
    // Whole rows are selected, so the row's isSelected test in HasSelectedRow covers both columns.
    m_list->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_list->setAllColumnsShowFocus(true);
}

// The list keeps its rows in ascending order of the printer name (the
// template's sorted style), whatever order the spooler gives.
void CSelectPrinterDlg::FillRows() {
    m_list->clear();
    // Rows handed over by Choose are used once. The optional is reset because moving from it
    // leaves it holding an empty vector, and a later opening must enumerate again.
    std::vector<PrinterRow> rows = m_listedRows ? std::move(*m_listedRows) : PrinterListing::List();
    m_listedRows.reset();
    for (const PrinterRow& printer : rows) {
        auto* row = new QTreeWidgetItem(m_list);
        SetCell(*row, kNameColumn, printer.printerName);
        SetCell(*row, kConnectionColumn, printer.connection);
    }
}

void CSelectPrinterDlg::Preselect() {
    // The first row is the default. A row whose stored name bytes equal m_printerName exactly
    // takes its place, and of equal names the first one wins.
    QTreeWidgetItem* preselected = m_list->topLevelItem(0);
    if (!m_printerName.empty()) {
        for (int i = 0; i < m_list->topLevelItemCount(); ++i) {
            if (CellBytes(*m_list->topLevelItem(i), kNameColumn) == m_printerName) {
                preselected = m_list->topLevelItem(i);
                break;
            }
        }
    }
    m_list->setCurrentItem(preselected);
}

bool CSelectPrinterDlg::HasSelectedRow() const {
    const QTreeWidgetItem* row = m_list->currentItem();
    // A current item is not enough on its own; it must also be selected.
    return row != nullptr && row->isSelected();
}

void CSelectPrinterDlg::ShowNoSelection() {
    PanelMessageBox(kMsgNoPrinterSelected, ui::MB_OK | ui::MB_ICONEXCLAMATION, window());
}

bool CSelectPrinterDlg::AskNetworkAddress() {
    CNetAddressDlg addressDialog;
    // The address and port are copied only when the address dialog ends with IDOK.
    if (addressDialog.DoModal() != ui::IDOK) {
        return false;
    }
    m_ipAddress = addressDialog.m_ipAddress;
    m_portNumber = addressDialog.m_portNumber;
    return true;
}
