// SPDX-License-Identifier: Apache-2.0
#include "pwg_stream.h"

#include "cups_library.h"

#include <cerrno>
#include <vector>

namespace gdi {
namespace {

// The PWG page header of the label at a resolution; false when the library
// gives none or cannot be loaded.
bool labelHeader(int dotsPerInch, cups_page_header2_t& header) {
    // Cups() gives null when the library cannot be loaded, and then no header is made.
    const cupslib::CupsCalls* cups = cupslib::Cups();
    // The label's size in hundredths of a millimetre selects the PWG media the header is built
    // from.
    pwg_media_t* media = cups ? cups->pwgMediaForSize(kLabelWidth, kLabelLength) : nullptr;
    return media && cups->rasterInitPWGHeader(&header, media, "black_1", dotsPerInch, dotsPerInch,
                                              "one-sided", nullptr) != 0;
}

}  // namespace

PageSize labelPageSize(int dotsPerInch) {
    cups_page_header2_t header{};
    // A resolution of 0 or below, as from a printer without a default device mode, gives the empty
    // size that open treats as failure.
    if (dotsPerInch <= 0 || !labelHeader(dotsPerInch, header)) {
        return {};
    }
    return {header.cupsWidth, header.cupsHeight};
}

PwgStream::PwgStream(Sink sink) : m_sink(std::move(sink)) {}

// A stream that was never closed is closed here; m_raster is set only once the library has loaded.
PwgStream::~PwgStream() {
    if (m_raster) {
        cupslib::Cups()->rasterClose(m_raster);
    }
}

// The library's write callback. After the sink's first error, later writes skip the sink and
// report -1, and m_error keeps that first error.
ssize_t PwgStream::write(void* context, unsigned char* buffer, std::size_t length) {
    auto* stream = static_cast<PwgStream*>(context);
    if (stream->m_error == 0) {
        stream->m_error = stream->m_sink(buffer, length);
    }
    return stream->m_error == 0 ? static_cast<ssize_t>(length) : -1;
}

int PwgStream::open() {
    if (m_raster) {
        return EINVAL;
    }
    const cupslib::CupsCalls* cups = cupslib::Cups();
    if (!cups) {
        return ELIBACC;
    }
    // The library writes through PwgStream::write with this stream as its context; an error from
    // the sink takes precedence over the generic EIO.
    m_raster = cups->rasterOpenIO(&PwgStream::write, this, CUPS_RASTER_WRITE_PWG);
    if (!m_raster) {
        return m_error ? m_error : EIO;
    }
    return m_error;
}

int PwgStream::writePage(const PageRaster& page, int dotsPerInch) {
    cups_page_header2_t header{};
    // The header is rebuilt from the resolution for each page and must match the page's size and
    // line width, so a page made at another resolution is refused.
    if (!m_raster || !labelHeader(dotsPerInch, header) || header.cupsWidth != page.width() ||
        header.cupsHeight != page.height() || header.cupsBytesPerLine != page.bytesPerLine()) {
        return EINVAL;
    }
    // An open stream has the library loaded.
    const cupslib::CupsCalls& cups = *cupslib::Cups();
    if (!cups.rasterWriteHeader2(m_raster, &header)) {
        return m_error ? m_error : EIO;
    }
    // The library takes the pixels as a buffer of its own.
    std::vector<unsigned char> pixels(page.bytes().begin(), page.bytes().end());
    const auto size = static_cast<unsigned>(pixels.size());
    // The count is in bytes; any short write counts as a failure.
    if (cups.rasterWritePixels(m_raster, pixels.data(), size) != size) {
        return m_error ? m_error : EIO;
    }
    return m_error;
}

int PwgStream::close() {
    if (!m_raster) {
        return EINVAL;
    }
    cupslib::Cups()->rasterClose(m_raster);
    m_raster = nullptr;
    // m_error is read after the close, so it reports the sink's first failure over the whole
    // stream.
    return m_error;
}

}  // namespace gdi
