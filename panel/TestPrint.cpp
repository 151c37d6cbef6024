// SPDX-License-Identifier: Apache-2.0
#include "TestPrint.h"

#include "BitmapResource.h"
#include "PanelMessageBox.h"
#include "PanelMessages.h"
#include "print/gdi.h"
#include "spool/spooler.h"
#include "ui/MessageBox.h"

#include <memory>
#include <optional>

namespace {

// The guards let every early return in Run close the printer handle and delete the device context
// without explicit cleanup.
struct PrinterCloser {
    void operator()(spool::Printer* printer) const { spool::ClosePrinter(printer); }
};
using PrinterGuard = std::unique_ptr<spool::Printer, PrinterCloser>;

struct DeviceContextDeleter {
    void operator()(gdi::DeviceContext* dc) const { gdi::DeleteDC(dc); }
};
using DeviceContextGuard = std::unique_ptr<gdi::DeviceContext, DeviceContextDeleter>;

// The printer is opened with use access only; a failed open gives an empty guard.
PrinterGuard OpenForUse(const std::string& printerName) {
    spool::PrinterHandle printer = nullptr;
    if (!spool::OpenPrinter(printerName, &printer, spool::PrinterDefaults{spool::PRINTER_ACCESS_USE})) {
        return nullptr;
    }
    return PrinterGuard(printer);
}

// The scale for the printer's default device mode; nothing when the printer
// cannot be opened, read or closed, or has no possible resolution to go by.
std::optional<int> ScaleOfPrinter(const std::string& printerName) {
    PrinterGuard printer = OpenForUse(printerName);
    if (!printer) {
        return std::nullopt;
    }
    spool::PrinterInfo2 info;
    const bool read = spool::GetPrinter(printer.get(), info);
    // ClosePrinter is called first, so the handle is closed even when GetPrinter failed. release()
    // keeps the guard from closing it a second time, and a failed close also gives no scale.
    if (!spool::ClosePrinter(printer.release()) || !read ||
        !TestPrint::ResolutionIsPossible(info.devMode.dmYResolution)) {
        return std::nullopt;
    }
    // For example, 305 dpi gives 1 (dot for dot) and 600 gives 2.
    return TestPrint::ScaleFor(info.devMode.dmYResolution);
}

}  // namespace

// The scale is settled before the confirmation, so a printer with an unusable resolution ends the
// command without a prompt. The guards release the printer first and the device context after it,
// in reverse order of declaration.
void TestPrint::Run(const std::string& printerName) {
    const std::optional<int> scale = ScaleOfPrinter(printerName);
    if (!scale) {
        return;
    }
    if (PanelMessageBox(kMsgTestPrintConfirm, ui::MB_OKCANCEL | ui::MB_ICONINFORMATION, nullptr) !=
        ui::IDOK) {
        return;
    }
    const std::optional<BitmapResource> bitmap = BitmapResource::Load(kBitmapId);
    if (!bitmap) {
        return;
    }
    DeviceContextGuard dc(gdi::CreateDCA(nullptr, printerName, nullptr, nullptr));
    if (!dc) {
        return;
    }
    // The printer is opened again and held for the whole job, then closed when Run returns.
    PrinterGuard printer = OpenForUse(printerName);
    if (!printer) {
        return;
    }
    gdi::DOCINFOA document;
    document.lpszDocName = kDocumentName;
    // A non-positive result means no job was started, so returning without EndDoc is right.
    if (gdi::StartDocA(dc.get(), document) <= 0) {
        return;
    }
    gdi::StartPage(dc.get());
    // The 1244 x 707 bitmap is stretched by the scale: at scale 2 it covers 2488 x 1414 device
    // pixels, and at 305 dpi it is copied one to one.
    gdi::StretchDIBits(dc.get(), 0, 0, kLabelWidth * *scale, kLabelHeight * *scale, 0, 0, kLabelWidth,
                       kLabelHeight, bitmap->Bits(), &bitmap->Header(), gdi::DIB_RGB_COLORS, gdi::SRCCOPY);
    gdi::EndPage(dc.get());
    gdi::EndDoc(dc.get());
}
