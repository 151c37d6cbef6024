// SPDX-License-Identifier: Apache-2.0
#include "page_raster.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>

namespace gdi {
namespace {

// A 24-bit BI_RGB pixel is three bytes in the order blue, green, red.
constexpr unsigned kBytesPerSourcePixel = 3;

// A pixel prints black when its brightness (ITU-R BT.601 weights) is below half.
bool printsBlack(const std::uint8_t* bgr) {
    // Example: pure red (0, 0, 255) gives 299 * 255 / 1000 = 76 and prints black; pure green gives
    // 149 and stays white.
    const unsigned brightness = (114u * bgr[0] + 587u * bgr[1] + 299u * bgr[2]) / 1000u;
    return brightness < 128u;
}

// The sums are taken in long long so that x plus width cannot overflow int; a rectangle ending
// exactly at the bitmap's edge still fits.
bool sourceFits(const SourceRect& source, long long bitmapWidth, long long bitmapHeight) {
    return source.x >= 0 && source.y >= 0 && source.width > 0 && source.height > 0 &&
           source.x + static_cast<long long>(source.width) <= bitmapWidth &&
           source.y + static_cast<long long>(source.height) <= bitmapHeight;
}

}  // namespace

// Rows are padded to whole bytes: a width of 833 gives 105 bytes per line. All bytes start at 0,
// which is white.
PageRaster::PageRaster(unsigned width, unsigned height)
    : m_width(width),
      m_height(height),
      m_bytesPerLine((static_cast<std::size_t>(width) + 7) / 8),
      m_bytes(m_bytesPerLine * height, 0) {}

bool PageRaster::isBlack(unsigned x, unsigned y) const {
    // Bit 7 of a byte is the leftmost pixel: x = 10 is byte 1, shifted right by 5.
    return (m_bytes[y * m_bytesPerLine + x / 8] >> (7 - x % 8)) & 1u;
}

void PageRaster::setBlack(unsigned x, unsigned y) {
    m_bytes[y * m_bytesPerLine + x / 8] |= static_cast<std::uint8_t>(0x80u >> (x % 8));
}

int PageRaster::drawBitmap(const DestinationRect& destination, const SourceRect& source,
                           const std::uint8_t* bits, const BITMAPINFOHEADER& info) {
    // A header larger than 40 bytes is accepted; only the 40-byte fields are read.
    if (!bits || info.biSize < 40 || info.biBitCount != 24 || info.biCompression != BI_RGB ||
        info.biPlanes != 1 || info.biWidth <= 0 || info.biHeight == 0) {
        return EINVAL;
    }
    const long long bitmapWidth = info.biWidth;
    // The sign of the height gives only the row order; its magnitude is the row count.
    const long long bitmapHeight = std::llabs(static_cast<long long>(info.biHeight));
    const bool bottomUp = info.biHeight > 0;
    if (!sourceFits(source, bitmapWidth, bitmapHeight) || destination.width <= 0 || destination.height <= 0) {
        return EINVAL;
    }
    // Source rows are padded to 4 bytes: a width of 10 gives 30 bytes and a stride of 32.
    const long long stride = (bitmapWidth * kBytesPerSourcePixel + 3) / 4 * 4;
    // Source rows as stored: a bottom-up bitmap keeps its lowest row first,
    // and its source rectangle is counted from that row.
    const long long firstX = std::max<long long>(0, -static_cast<long long>(destination.x));
    // The loops cover only what lands on the page: destination.x = -5 and width 100 on a page 50
    // wide give dx from 5 to 54, so page x runs from 0 to 49.
    const long long lastX =
        std::min<long long>(destination.width, m_width - static_cast<long long>(destination.x));
    const long long firstY = std::max<long long>(0, -static_cast<long long>(destination.y));
    const long long lastY =
        std::min<long long>(destination.height, m_height - static_cast<long long>(destination.y));
    for (long long dy = firstY; dy < lastY; ++dy) {
        // Nearest pixel by integer scaling: a 100-row source drawn over 300 rows takes source row
        // dy / 3.
        const long long fromTop = dy * source.height / destination.height;  // row of the source rectangle
        // Example: a bottom-up source with y 0 and height 100 reads stored row 99 for its top
        // line.
        const long long storedRow = bottomUp ? source.y + (source.height - 1 - fromTop) : source.y + fromTop;
        const std::uint8_t* row = bits + storedRow * stride;
        for (long long dx = firstX; dx < lastX; ++dx) {
            const long long sx = source.x + dx * source.width / destination.width;
            if (printsBlack(row + sx * kBytesPerSourcePixel)) {
                // Only black is ever set, so white source pixels keep what earlier draws left and
                // a draw never turns black back to white.
                setBlack(static_cast<unsigned>(destination.x + dx),
                         static_cast<unsigned>(destination.y + dy));
            }
        }
    }
    return 0;
}

}  // namespace gdi
