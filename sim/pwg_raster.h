// SPDX-License-Identifier: Apache-2.0
// PWG Raster (PWG 5102.4) pages read from the bytes of a print job: the sync
// word "RaS2", then per page a 1796-byte header (big-endian integers) and
// its lines, each as a repeat count and runs of repeated or literal pixels.
// Only what a label printer prints is taken: 1-bit black (colour space 3) or
// 8-bit grey (colour space 18) pages of at most kMaxPageSide dots a side.
// Every size is checked before anything is allocated, so a damaged job
// costs no more memory than its largest valid page.
#pragma once

#include "bytes.h"

#include <string>
#include <vector>

namespace tgsim {

struct RasterPage {
    unsigned width = 0;
    unsigned height = 0;
    unsigned bitsPerPixel = 0;  // 1: black is 1; 8: grey, 0 black
    unsigned bytesPerLine = 0;
    unsigned dotsPerInch[2] = {0, 0};  // across, down
    Bytes pixels;                      // bytesPerLine x height, top line first
};

struct RasterJob {
    std::vector<RasterPage> pages;  // the whole pages read
    std::string failure;            // empty when the job was read to its end
};

inline constexpr unsigned kMaxPageSide = 20000;

RasterJob decodePwgRaster(const Bytes& job);

}  // namespace tgsim
