// SPDX-License-Identifier: Apache-2.0
// A device context for a spooler printer: the printer handle, its
// resolution, and the document and page being made.
#pragma once

#include "page_raster.h"
#include "pwg_stream.h"
#include "spool/spooler.h"

#include <memory>
#include <optional>
#include <string>

namespace gdi {

class DeviceContext {
public:
    // Opens the printer and reads its default device mode. 0 or an errno
    // value; the context is usable only after 0.
    int open(const std::string& printerName);
    ~DeviceContext();

    int dotsPerInch() const { return m_dotsPerInch; }
    PageSize pageSize() const { return m_pageSize; }

    // Each returns 0 or an errno value.
    int startDocument(const std::string& documentName, std::uint32_t& jobId);
    int startPage();
    int drawBitmap(const DestinationRect& destination, const SourceRect& source, const std::uint8_t* bits,
                   const BITMAPINFOHEADER& info);
    int endPage();
    int endDocument();

private:
    spool::PrinterHandle m_printer = nullptr;
    int m_dotsPerInch = 0;
    PageSize m_pageSize;
    std::unique_ptr<PwgStream> m_document;  // while a document is open
    std::optional<PageRaster> m_page;       // while a page is open
};

}  // namespace gdi
