// SPDX-License-Identifier: Apache-2.0
// Drawing bitmaps onto a page: orientation, stretching, clipping, black and
// white, and the bitmaps and rectangles that are refused.
#include "page_raster.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <string>
#include <vector>

namespace {

using gdi::BITMAPINFOHEADER;
using gdi::PageRaster;

// A 24-bit bitmap from rows of '#' (black) and '.' (white), top row first,
// stored bottom-up or top-down.
struct TestBitmap {
    BITMAPINFOHEADER header;
    std::vector<std::uint8_t> bits;
};

// Width is taken from the first row, so rows must not be empty and must all be equal in length. A
// negative biHeight marks top-down storage.
TestBitmap bitmapOf(const std::vector<std::string>& rows, bool bottomUp = true) {
    TestBitmap bitmap;
    const int width = static_cast<int>(rows.front().size());
    const int height = static_cast<int>(rows.size());
    bitmap.header.biWidth = width;
    bitmap.header.biHeight = bottomUp ? height : -height;
    bitmap.header.biBitCount = 24;
    // Each row is rounded up to four bytes: a width of 3 gives 9 bytes, stored as 12.
    const std::size_t stride = (static_cast<std::size_t>(width) * 3 + 3) / 4 * 4;
    bitmap.bits.assign(stride * rows.size(), 0xEE);  // padding bytes are never read as pixels
    for (int y = 0; y < height; ++y) {
        // Bottom-up storage keeps the top row last: with height 2, text row 0 is stored row 1.
        const std::size_t stored = static_cast<std::size_t>(bottomUp ? height - 1 - y : y);
        for (int x = 0; x < width; ++x) {
            const std::uint8_t value =
                rows[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)] == '#' ? 0 : 255;
            for (int c = 0; c < 3; ++c) {
                bitmap.bits[stored * stride + static_cast<std::size_t>(x) * 3 + static_cast<std::size_t>(c)] =
                    value;
            }
        }
    }
    return bitmap;
}

// Turns the page back into text, '#' for black, so whole pages compare in one check.
std::vector<std::string> rowsOf(const PageRaster& page) {
    std::vector<std::string> rows;
    for (unsigned y = 0; y < page.height(); ++y) {
        std::string row;
        for (unsigned x = 0; x < page.width(); ++x) {
            row += page.isBlack(x, y) ? '#' : '.';
        }
        rows.push_back(row);
    }
    return rows;
}

int draw(PageRaster& page, const TestBitmap& bitmap, gdi::DestinationRect destination,
         gdi::SourceRect source) {
    return page.drawBitmap(destination, source, bitmap.bits.data(), bitmap.header);
}

TEST(PageRaster, BothStorageOrdersLandUprightAndStretchToTheDestination) {
    for (const bool bottomUp : {true, false}) {
        SCOPED_TRACE(bottomUp ? "bottom-up" : "top-down");
        const TestBitmap bitmap = bitmapOf({"#..", "..#"}, bottomUp);
        PageRaster page(7, 5);
        // Rectangles are x, y, width, height: the 3 × 2 source stretched over 6 × 4 dots starting
        // at column 1 makes each pixel a 2 × 2 block.
        ASSERT_EQ(draw(page, bitmap, {1, 0, 6, 4}, {0, 0, 3, 2}), 0);
        EXPECT_EQ(rowsOf(page),
                  (std::vector<std::string>{".##....", ".##....", ".....##", ".....##", "......."}));
    }
}

TEST(PageRaster, SourceRectangleOfABottomUpBitmapCountsFromItsLowestRow) {
    const TestBitmap bitmap = bitmapOf({"#.", ".#", "##"});
    PageRaster page(2, 2);
    // Bottom-up source y counts from the stored first row, "##", so y = 1 with height 2 takes ".#"
    // and "#.", the upper two rows.
    ASSERT_EQ(draw(page, bitmap, {0, 0, 2, 2}, {0, 1, 2, 2}), 0);  // the upper two rows
    EXPECT_EQ(rowsOf(page), (std::vector<std::string>{"#.", ".#"}));
}

TEST(PageRaster, WhatFallsOffThePageIsClipped) {
    const TestBitmap bitmap = bitmapOf({"##", "##"});
    PageRaster page(3, 3);
    // Spans columns -1 to 2 and rows 2 to 5; only the part on the 3 × 3 page, columns 0 to 2 of
    // row 2, gets drawn.
    ASSERT_EQ(draw(page, bitmap, {-1, 2, 4, 4}, {0, 0, 2, 2}), 0);
    EXPECT_EQ(rowsOf(page), (std::vector<std::string>{"...", "...", "###"}));
}

TEST(PageRaster, PixelsDarkerThanHalfPrintBlack) {
    TestBitmap bitmap = bitmapOf({"...."});
    const std::uint8_t greys[4] = {0, 127, 128, 255};
    // Puts the same grey into all three channels; 127 prints black and 128 white, so the cut lies
    // between them.
    for (std::size_t x = 0; x < 4; ++x) {
        bitmap.bits[x * 3] = bitmap.bits[x * 3 + 1] = bitmap.bits[x * 3 + 2] = greys[x];
    }
    PageRaster page(4, 1);
    ASSERT_EQ(draw(page, bitmap, {0, 0, 4, 1}, {0, 0, 4, 1}), 0);
    EXPECT_EQ(rowsOf(page), (std::vector<std::string>{"##.."}));
}

TEST(PageRaster, RefusesOtherBitmapsAndBadRectanglesWithoutDrawing) {
    const TestBitmap good = bitmapOf({"##", "##"});
    // Copies of the good bitmap, each with one field changed, so each case is refused for that
    // field alone.
    TestBitmap fourBytes = good;
    fourBytes.header.biBitCount = 32;
    TestBitmap compressed = good;
    compressed.header.biCompression = 1;
    const struct {
        const char* name;
        const TestBitmap& bitmap;
        gdi::DestinationRect destination;
        gdi::SourceRect source;
    } cases[] = {
        {"32 bits per pixel", fourBytes, {0, 0, 2, 2}, {0, 0, 2, 2}},
        {"compressed", compressed, {0, 0, 2, 2}, {0, 0, 2, 2}},
        {"source beyond the bitmap", good, {0, 0, 2, 2}, {1, 0, 2, 2}},
        {"empty source", good, {0, 0, 2, 2}, {0, 0, 0, 2}},
        {"empty destination", good, {0, 0, 2, 0}, {0, 0, 2, 2}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PageRaster page(2, 2);
        // A refusal returns EINVAL and leaves the page all white.
        EXPECT_EQ(draw(page, c.bitmap, c.destination, c.source), EINVAL);
        EXPECT_EQ(rowsOf(page), (std::vector<std::string>{"..", ".."}));
    }
}

}  // namespace
