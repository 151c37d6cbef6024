// SPDX-License-Identifier: Apache-2.0
// Reading PWG Raster pages: headers, line repeats, repeated and literal runs,
// and the damaged jobs that are refused before any page memory is taken.
#include "pwg_raster.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using tgsim::Bytes;
using tgsim::decodePwgRaster;

void putBigEndian(Bytes& header, size_t offset, unsigned value) {
    header[offset] = static_cast<uint8_t>(value >> 24);
    header[offset + 1] = static_cast<uint8_t>(value >> 16);
    header[offset + 2] = static_cast<uint8_t>(value >> 8);
    header[offset + 3] = static_cast<uint8_t>(value);
}

struct PageHeader {
    unsigned width = 16;
    unsigned height = 3;
    unsigned bitsPerPixel = 1;
    unsigned bytesPerLine = 2;
    unsigned colorSpace = 3;  // black
};

Bytes header(const PageHeader& page) {
    Bytes bytes(1796, 0);
    putBigEndian(bytes, 276, 305);
    putBigEndian(bytes, 280, 300);
    putBigEndian(bytes, 372, page.width);
    putBigEndian(bytes, 376, page.height);
    putBigEndian(bytes, 384, page.bitsPerPixel);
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

// Three 16-dot lines: the first twice (repeat 1), a run of two 0xF0 bytes;
// then one line of two literal bytes.
const Bytes kLines{0x01, 0x01, 0xF0, 0x00, 0xFF, 0xFF, 0x0F};

TEST(PwgRaster, ReadsRepeatedLinesAndBothKindsOfRuns) {
    const auto result = decodePwgRaster(job({header({}), kLines, header({}), kLines}));
    ASSERT_TRUE(result.failure.empty()) << result.failure;
    ASSERT_EQ(result.pages.size(), 2u);
    const auto& page = result.pages[0];
    EXPECT_EQ(page.width, 16u);
    EXPECT_EQ(page.height, 3u);
    EXPECT_EQ(page.dotsPerInch[0], 305u);
    EXPECT_EQ(page.dotsPerInch[1], 300u);
    EXPECT_EQ(page.pixels, (Bytes{0xF0, 0xF0, 0xF0, 0xF0, 0xFF, 0x0F}));
}

TEST(PwgRaster, DamagedJobsKeepTheWholePagesBeforeTheDamage) {
    PageHeader huge;
    huge.width = 4000000000u;
    huge.bytesPerLine = 500000000u;
    PageHeader mismatch;
    mismatch.bytesPerLine = 3;
    PageHeader colour;
    colour.bitsPerPixel = 24;
    colour.colorSpace = 19;
    colour.bytesPerLine = 48;
    const struct {
        const char* name;
        Bytes bytes;
        size_t pages;
    } cases[] = {
        {"no sync word", Bytes{'R', 'a', 'S', '3'}, 0},
        {"no page", job({}), 0},
        {"cut header", job({Bytes(100, 0)}), 0},
        {"huge page", job({header(huge), kLines}), 0},
        {"line length mismatch", job({header(mismatch), kLines}), 0},
        {"colour page", job({header(colour), kLines}), 0},
        {"cut lines", job({header({}), Bytes(kLines.begin(), kLines.end() - 1)}), 0},
        {"run beyond the line", job({header({}), Bytes{0x00, 0x05, 0xFF}}), 0},
        {"second page cut", job({header({}), kLines, header({})}), 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto result = decodePwgRaster(c.bytes);
        EXPECT_FALSE(result.failure.empty());
        EXPECT_EQ(result.pages.size(), c.pages);
    }
}

}  // namespace
