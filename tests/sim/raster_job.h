// SPDX-License-Identifier: Apache-2.0
// PWG Raster print jobs built for tests: page headers with the fields the
// simulator reads, and pages of one colour of any size in a few bytes.
#pragma once

#include "bytes.h"

#include <initializer_list>

namespace simtest {

using tgsim::Bytes;

struct PageHeader {
    unsigned width = 16;
    unsigned height = 3;
    unsigned bitsPerPixel = 1;
    unsigned bytesPerLine = 2;
    unsigned colorSpace = 3;  // black
};

// A page header: 305 x 300 dpi and the given size and pixel format.
Bytes header(const PageHeader& page);

// The sync word followed by the parts.
Bytes job(std::initializer_list<Bytes> parts);

// A whole page of `width` x `height` 8-bit grey dots of one value: its
// header and its lines, each `linesPerRecord` lines (at most 256) one
// repeated line of repeated runs. One line per record makes the page's
// bytes grow with its height.
Bytes greyPage(unsigned width, unsigned height, uint8_t grey, unsigned linesPerRecord = 256);

}  // namespace simtest
