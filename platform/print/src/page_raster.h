// SPDX-License-Identifier: Apache-2.0
// One page as the printer prints it: black and white dots, one bit each,
// rows from the top, packed most significant bit first, black 1 (the PWG
// Raster "black_1" layout). Pure: no printer and no files.
#pragma once

#include "print/gdi.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace gdi {

struct SourceRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

struct DestinationRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

class PageRaster {
public:
    // A white page.
    PageRaster(unsigned width, unsigned height);

    unsigned width() const { return m_width; }
    unsigned height() const { return m_height; }
    std::size_t bytesPerLine() const { return m_bytesPerLine; }
    const std::vector<std::uint8_t>& bytes() const { return m_bytes; }

    bool isBlack(unsigned x, unsigned y) const;

    // Draws the source rectangle of a 24-bit BI_RGB bitmap over the
    // destination rectangle, each destination pixel taking the nearest
    // source pixel; what falls outside the page is clipped. The source
    // rectangle is counted from the bitmap's lower-left corner for a
    // bottom-up bitmap, from its upper-left corner for a top-down one, and
    // must lie inside the bitmap. Returns 0, or EINVAL for another kind of
    // bitmap, an empty rectangle or a source rectangle outside the bitmap.
    int drawBitmap(const DestinationRect& destination, const SourceRect& source, const std::uint8_t* bits,
                   const BITMAPINFOHEADER& info);

private:
    void setBlack(unsigned x, unsigned y);

    unsigned m_width;
    unsigned m_height;
    std::size_t m_bytesPerLine;
    std::vector<std::uint8_t> m_bytes;
};

}  // namespace gdi
