// SPDX-License-Identifier: Apache-2.0
// Reading PWG Raster pages: headers, line repeats, repeated and literal runs,
// and the damaged jobs that are refused before any page memory is taken.
#include "pwg_raster.h"

#include "raster_job.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>

namespace {

using simtest::header;
using simtest::job;
using simtest::PageHeader;
using tgsim::Bytes;
using tgsim::decodePwgRaster;

// Three 16-dot lines: the first twice (repeat 1), a run of two 0xF0 bytes;
// then one line of two literal bytes.
const Bytes kLines{0x01, 0x01, 0xF0, 0x00, 0xFF, 0xFF, 0x0F};

TEST(PwgRaster, ReadsRepeatedLinesAndBothKindsOfRuns) {
    // The job holds two pages from the default header (16 x 3, 1 bit). Each page takes kLines.
    const auto result = decodePwgRaster(job({header({}), kLines, header({}), kLines}));
    ASSERT_TRUE(result.failure.empty()) << result.failure;
    ASSERT_EQ(result.pages.size(), 2u);
    const auto& page = result.pages[0];
    EXPECT_EQ(page.width, 16u);
    EXPECT_EQ(page.height, 3u);
    // The resolution comes from the test header's fixed 305 x 300 dpi fields.
    EXPECT_EQ(page.dotsPerInch[0], 305u);
    EXPECT_EQ(page.dotsPerInch[1], 300u);
    // Three lines of 2 bytes each make 6 bytes. The first line appears twice because of its repeat
    // count of 1.
    EXPECT_EQ(page.pixels, (Bytes{0xF0, 0xF0, 0xF0, 0xF0, 0xFF, 0x0F}));
}

TEST(PwgRaster, DamagedJobsKeepTheWholePagesBeforeTheDamage) {
    PageHeader huge;
    // This page is far too large. It must be refused from its header, before any memory is taken
    // for its pixels.
    huge.width = 4000000000u;
    huge.bytesPerLine = 500000000u;
    PageHeader mismatch;
    // Sixteen 1-bit dots take 2 bytes per line, so 3 disagrees with the width.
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
        // Every case must report a failure, while still keeping the whole pages that came before
        // the damage.
        EXPECT_FALSE(result.failure.empty());
        EXPECT_EQ(result.pages.size(), c.pages);
    }
}

// Every call the decoder makes, as text.
class RecordingSink : public tgsim::RasterSink {
public:
    std::string beginPage(const tgsim::RasterPage& page) override {
        // The line width is taken from the page's bytes per line, so each line call records that
        // many byte values.
        m_width = page.bytesPerLine;
        calls += "begin " + std::to_string(page.width) + "x" + std::to_string(page.height) + ";";
        return {};
    }
    std::string line(const uint8_t* pixels) override {
        calls += "line";
        for (size_t i = 0; i < m_width; ++i) {
            calls += ' ';
            calls += std::to_string(pixels[i]);
        }
        calls += ";";
        return {};
    }
    std::string endPage() override {
        calls += "end;";
        return {};
    }
    // The page was not ended. Its recorded lines stay in the trace, followed by "abandon".
    void abandonPage() override { calls += "abandon;"; }

    std::string calls;

private:
    size_t m_width = 0;
};

TEST(PwgRaster, AJobFedInPiecesUnderALineBudgetGivesTheSameLines) {
    PageHeader grey;
    grey.bitsPerPixel = 8;
    grey.bytesPerLine = 16;
    grey.colorSpace = 18;
    // The first byte repeats the line twice, for three lines. Then 0xF1 starts a literal run of
    // the 16 bytes that follow.
    const Bytes greyLines{0x02, 0xF1, 1,  2,  3,  4,  5,  6,  7,
                          8,    9,    10, 11, 12, 13, 14, 15, 16};  // 16 literal dots, thrice
    // The third page has only two bytes of lines, so the job ends inside it, and the decoder must
    // abandon that page.
    const Bytes whole = job({header({}), kLines, header(grey), greyLines, header({}), Bytes{0x00, 0x05}});
    const auto decode = [&](size_t piece, size_t budgetPerCall) {
        RecordingSink sink;
        tgsim::RasterDecoder decoder;
        size_t offset = 0;
        // The loop stops when all bytes are fed and no lines wait, when the decoder fails, or
        // after 100000 calls.
        for (int calls = 0; calls < 100000 && (offset < whole.size() || decoder.linesWaiting()); ++calls) {
            size_t budget = budgetPerCall;
            const size_t size = std::min(piece, whole.size() - offset);
            // feed takes the budget by reference and returns how many bytes it used, so offset
            // moves only past those bytes.
            offset += decoder.feed(whole.data() + offset, size, budget, sink);
            if (decoder.failed()) {
                break;
            }
        }
        decoder.finish(sink);
        return sink.calls + " | " + decoder.failure();
    };
    // Feeding the whole job with no line budget gives the trace that every other split must match.
    const std::string atOnce = decode(whole.size(), SIZE_MAX);
    EXPECT_NE(atOnce.find("begin 16x3;line 240 240;line 240 240;line 255 15;end;begin 16x3;"),
              std::string::npos)
        << atOnce;
    EXPECT_NE(atOnce.find("abandon; | page 3: the job ends inside the page"), std::string::npos) << atOnce;
    // Each pair is a piece size and a line budget. Each split must produce the same calls and
    // failure as feeding everything at once.
    const std::pair<size_t, size_t> pieces[] = {{1, 1}, {1, SIZE_MAX}, {7, 1}, {1000, 2}, {whole.size(), 1}};
    for (const auto& [piece, budget] : pieces) {
        EXPECT_EQ(decode(piece, budget), atOnce) << "pieces of " << piece << ", budget " << budget;
    }
}

}  // namespace
