// SPDX-License-Identifier: Apache-2.0
#include "pwg_raster.h"

#include <algorithm>
#include <cstring>

namespace tgsim {
namespace {

constexpr size_t kSyncSize = 4;
constexpr size_t kHeaderSize = 1796;
constexpr size_t kMaxPageBytes = size_t{64} << 20;
// Offsets of the header fields read.
constexpr size_t kResolutionAcross = 276;
constexpr size_t kResolutionDown = 280;
constexpr size_t kWidth = 372;
constexpr size_t kHeight = 376;
constexpr size_t kBitsPerColor = 384;
constexpr size_t kBitsPerPixel = 388;
constexpr size_t kBytesPerLine = 392;
constexpr size_t kColorOrder = 396;
constexpr size_t kColorSpace = 400;
constexpr unsigned kColorSpaceBlack = 3;
constexpr unsigned kColorSpaceGrey = 18;

unsigned bigEndianAt(const uint8_t* header, size_t offset) {
    return unsigned{header[offset]} << 24 | unsigned{header[offset + 1]} << 16 |
           unsigned{header[offset + 2]} << 8 | unsigned{header[offset + 3]};
}

// The page's description from its header; a failure text when it is not one
// this printer prints.
std::string readHeader(const uint8_t* header, RasterPage& page) {
    page.dotsPerInch[0] = bigEndianAt(header, kResolutionAcross);
    page.dotsPerInch[1] = bigEndianAt(header, kResolutionDown);
    page.width = bigEndianAt(header, kWidth);
    page.height = bigEndianAt(header, kHeight);
    page.bitsPerPixel = bigEndianAt(header, kBitsPerPixel);
    page.bytesPerLine = bigEndianAt(header, kBytesPerLine);
    const unsigned bitsPerColor = bigEndianAt(header, kBitsPerColor);
    const unsigned colorSpace = bigEndianAt(header, kColorSpace);
    const bool black1 = page.bitsPerPixel == 1 && bitsPerColor == 1 && colorSpace == kColorSpaceBlack;
    const bool grey8 = page.bitsPerPixel == 8 && bitsPerColor == 8 && colorSpace == kColorSpaceGrey;
    if (!(black1 || grey8) || bigEndianAt(header, kColorOrder) != 0) {
        return "not a 1-bit black or 8-bit grey page";
    }
    if (page.width == 0 || page.height == 0 || page.width > kMaxPageSide || page.height > kMaxPageSide) {
        return "page size out of range";
    }
    if (page.bytesPerLine != (page.width * page.bitsPerPixel + 7) / 8 ||
        size_t{page.bytesPerLine} * page.height > kMaxPageBytes) {
        return "line length does not match the page";
    }
    return {};
}

class Reader {
public:
    explicit Reader(const Bytes& bytes) : m_bytes(bytes) {}
    bool atEnd() const { return m_offset == m_bytes.size(); }
    size_t left() const { return m_bytes.size() - m_offset; }
    const uint8_t* take(size_t count) {
        if (left() < count) {
            return nullptr;
        }
        const uint8_t* at = m_bytes.data() + m_offset;
        m_offset += count;
        return at;
    }

private:
    const Bytes& m_bytes;
    size_t m_offset = 0;
};

// Reads one page's lines into page.pixels; false when the job ends or is
// damaged inside the page.
bool readLines(Reader& reader, RasterPage& page) {
    const size_t pixelBytes = page.bitsPerPixel == 1 ? 1 : page.bitsPerPixel / 8;
    page.pixels.assign(size_t{page.bytesPerLine} * page.height, 0);
    Bytes line(page.bytesPerLine);
    for (unsigned y = 0; y < page.height;) {
        const uint8_t* repeat = reader.take(1);
        if (!repeat) {
            return false;
        }
        for (size_t x = 0; x < line.size();) {
            const uint8_t* run = reader.take(1);
            if (!run) {
                return false;
            }
            if (*run < 128) {  // one pixel, repeated run + 1 times
                const size_t count = (size_t{*run} + 1) * pixelBytes;
                const uint8_t* pixel = reader.take(pixelBytes);
                if (!pixel || count > line.size() - x) {
                    return false;
                }
                for (size_t i = 0; i < count; i += pixelBytes) {
                    std::memcpy(line.data() + x + i, pixel, pixelBytes);
                }
                x += count;
            } else {  // 257 - run pixels as they are
                const size_t count = (257 - size_t{*run}) * pixelBytes;
                const uint8_t* pixels = count <= line.size() - x ? reader.take(count) : nullptr;
                if (!pixels) {
                    return false;
                }
                std::memcpy(line.data() + x, pixels, count);
                x += count;
            }
        }
        const unsigned copies = std::min<unsigned>(unsigned{*repeat} + 1, page.height - y);
        for (unsigned i = 0; i < copies; ++i, ++y) {
            std::copy(line.begin(), line.end(),
                      page.pixels.begin() + static_cast<std::ptrdiff_t>(y) * page.bytesPerLine);
        }
    }
    return true;
}

}  // namespace

RasterJob decodePwgRaster(const Bytes& job) {
    RasterJob result;
    Reader reader(job);
    const uint8_t* sync = reader.take(kSyncSize);
    if (!sync || std::memcmp(sync, "RaS2", kSyncSize) != 0) {
        result.failure = "not a PWG Raster job";
        return result;
    }
    while (!reader.atEnd()) {
        const std::string where = "page " + std::to_string(result.pages.size() + 1) + ": ";
        const uint8_t* header = reader.take(kHeaderSize);
        if (!header) {
            result.failure = where + "the job ends inside its header";
            return result;
        }
        RasterPage page;
        if (std::string failure = readHeader(header, page); !failure.empty()) {
            result.failure = where + failure;
            return result;
        }
        if (!readLines(reader, page)) {
            result.failure = where + "the job ends inside the page or its lines are damaged";
            return result;
        }
        result.pages.push_back(std::move(page));
    }
    if (result.pages.empty()) {
        result.failure = "the job holds no page";
    }
    return result;
}

}  // namespace tgsim
