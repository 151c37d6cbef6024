// SPDX-License-Identifier: Apache-2.0
#include "raster_job.h"

#include <algorithm>

namespace simtest {
namespace {

// The most significant byte goes first.
void putBigEndian(Bytes& header, size_t offset, unsigned value) {
    header[offset] = static_cast<uint8_t>(value >> 24);
    header[offset + 1] = static_cast<uint8_t>(value >> 16);
    header[offset + 2] = static_cast<uint8_t>(value >> 8);
    header[offset + 3] = static_cast<uint8_t>(value);
}

}  // namespace

Bytes header(const PageHeader& page) {
    // The header is a 1796-byte block of zeros with a few big-endian fields set.
    Bytes bytes(1796, 0);
    // Every header states 305 x 300 dpi.
    putBigEndian(bytes, 276, 305);
    putBigEndian(bytes, 280, 300);
    putBigEndian(bytes, 372, page.width);
    putBigEndian(bytes, 376, page.height);
    putBigEndian(bytes, 384, page.bitsPerPixel);
    // bitsPerPixel is written at both offsets 384 and 388.
    putBigEndian(bytes, 388, page.bitsPerPixel);
    putBigEndian(bytes, 392, page.bytesPerLine);
    putBigEndian(bytes, 400, page.colorSpace);
    return bytes;
}

Bytes job(std::initializer_list<Bytes> parts) {
    Bytes bytes{'R', 'a', 'S', '2'};
    for (const Bytes& part : parts) {
        bytes.insert(bytes.end(), part.begin(), part.end());
    }
    return bytes;
}

Bytes greyPage(unsigned width, unsigned height, uint8_t grey, unsigned linesPerRecord) {
    // The fields are 8 bits per dot, one byte per dot per line, and colour space 18.
    Bytes page = header({width, height, 8, width, 18});
    Bytes line;
    for (unsigned x = 0; x < width;) {
        // Each run covers at most 128 dots, stored as count - 1 and then the value. For example,
        // width 300 gives runs of 128, 128 and 44, stored as 127, 127 and 43.
        const unsigned run = std::min(width - x, 128u);
        line.push_back(static_cast<uint8_t>(run - 1));
        line.push_back(grey);
        x += run;
    }
    for (unsigned y = 0; y < height;) {
        // Each record repeats the line up to linesPerRecord times, written as copies - 1. For
        // example, height 2000 with 256 per record gives seven records of 256 and one of 208.
        const unsigned copies = std::min(height - y, linesPerRecord);
        page.push_back(static_cast<uint8_t>(copies - 1));
        page.insert(page.end(), line.begin(), line.end());
        y += copies;
    }
    return page;
}

}  // namespace simtest
