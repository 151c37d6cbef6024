// SPDX-License-Identifier: Apache-2.0
#include "device_context.h"

#include <cerrno>

namespace gdi {

// The stream is released before the printer closes, so anything the stream writes through its sink
// while closing still goes to an open printer handle.
DeviceContext::~DeviceContext() {
    m_document.reset();
    if (m_printer) {
        // A document never ended is dropped with its job when the handle closes.
        spool::ClosePrinter(m_printer);
    }
}

// When GetPrinter fails, m_printer is already set, and the destructor is what closes it.
int DeviceContext::open(const std::string& printerName) {
    if (!spool::OpenPrinter(printerName, &m_printer, spool::PrinterDefaults{spool::PRINTER_ACCESS_USE})) {
        return spool::lastError();
    }
    spool::PrinterInfo2 info;
    if (!spool::GetPrinter(m_printer, info)) {
        return spool::lastError();
    }
    // The vertical resolution serves both directions; a zero resolution from a printer without a
    // default device mode makes labelPageSize give the empty size tested below.
    m_dotsPerInch = info.devMode.dmYResolution;
    m_pageSize = labelPageSize(m_dotsPerInch);
    // Without a default device mode there is no resolution to make pages at.
    return m_pageSize.width > 0 && m_pageSize.height > 0 ? 0 : EINVAL;
}

int DeviceContext::startDocument(const std::string& documentName, std::uint32_t& jobId) {
    if (m_document) {
        return EINVAL;
    }
    // A job number of 0 is how StartDocPrinter reports failure.
    jobId = spool::StartDocPrinter(m_printer, spool::DocInfo1{documentName});
    if (jobId == 0) {
        return spool::lastError();
    }
    // The sink hands each chunk the stream produces to the job; WritePrinter takes a 32-bit count,
    // so a larger chunk is refused with EFBIG.
    m_document =
        std::make_unique<PwgStream>([printer = m_printer](const std::uint8_t* data, std::size_t size) {
            std::uint32_t written = 0;
            if (size > UINT32_MAX) {
                return EFBIG;
            }
            if (!spool::WritePrinter(printer, data, static_cast<std::uint32_t>(size), &written)) {
                return spool::lastError();
            }
            return 0;
        });
    // Opening the stream writes its sync word through the sink into the job.
    return m_document->open();
}

int DeviceContext::startPage() {
    if (!m_document || m_page) {
        return EINVAL;
    }
    // Each page is a white raster of the size fixed at open; a second StartPage before EndPage is
    // refused.
    m_page.emplace(m_pageSize.width, m_pageSize.height);
    return 0;
}

int DeviceContext::drawBitmap(const DestinationRect& destination, const SourceRect& source,
                              const std::uint8_t* bits, const BITMAPINFOHEADER& info) {
    if (!m_page) {
        return EINVAL;
    }
    return m_page->drawBitmap(destination, source, bits, info);
}

int DeviceContext::endPage() {
    if (!m_page) {
        return EINVAL;
    }
    // The page is dropped whether or not writing it succeeded, so a failed EndPage still lets the
    // next StartPage begin.
    const int result = m_document->writePage(*m_page, m_dotsPerInch);
    m_page.reset();
    return result;
}

int DeviceContext::endDocument() {
    if (!m_document || m_page) {
        return EINVAL;
    }
    // The stream is closed before EndDocPrinter so its last bytes reach the job first; when the
    // stream reports an error, EndDocPrinter is not called and the job is left to be dropped when
    // the handle closes.
    int result = m_document->close();
    m_document.reset();
    if (result == 0 && !spool::EndDocPrinter(m_printer)) {
        result = spool::lastError();
    }
    return result;
}

}  // namespace gdi
