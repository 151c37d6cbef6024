// SPDX-License-Identifier: Apache-2.0
// PWG Raster (PWG 5102.4) pages read from the bytes of a print job: the sync
// word "RaS2", then per page a 1796-byte header (big-endian integers) and
// its lines, each as a repeat count and runs of repeated or literal pixels.
// Only what a label printer prints is taken: 1-bit black (colour space 3) or
// 8-bit grey (colour space 18) pages of at most kMaxPageSide dots a side,
// and at most kMaxPagesPerJob pages in a job.
//
// RasterDecoder reads a job as it arrives and hands each line to a sink as
// soon as it is whole, so a job of any length costs one line of memory; the
// caller bounds how many lines one call hands on, so that decoding never
// holds up other work for long.
#pragma once

#include "bytes.h"

#include <cstddef>
#include <string>
#include <vector>

namespace tgsim {

struct RasterPage {
    unsigned width = 0;
    unsigned height = 0;
    unsigned bitsPerPixel = 0;  // 1: black is 1; 8: grey, 0 black
    unsigned bytesPerLine = 0;
    unsigned dotsPerInch[2] = {0, 0};  // across, down
    Bytes pixels;                      // decodePwgRaster only: bytesPerLine x height, top line first
};

inline constexpr unsigned kMaxPageSide = 20000;
inline constexpr unsigned kMaxPagesPerJob = 1000;

// Where the decoded pages go. Each call returns a failure text, or empty.
class RasterSink {
public:
    virtual ~RasterSink() = default;
    // A page begins (its description; no pixels).
    virtual std::string beginPage(const RasterPage& page) = 0;
    // The page's next line, bytesPerLine bytes, from the top down.
    virtual std::string line(const uint8_t* pixels) = 0;
    // The page's last line was handed on.
    virtual std::string endPage() = 0;
    // The job failed inside the page begun last: it is not to be kept.
    virtual void abandonPage() = 0;
};

class RasterDecoder {
public:
    // Takes bytes of the job from `data` and hands lines to the sink, at most
    // `lineBudget` of them (the budget is reduced by the lines handed on).
    // Returns how many bytes were taken: fewer than `size` when the budget
    // ran out or the job failed.
    size_t feed(const uint8_t* data, size_t size, size_t& lineBudget, RasterSink& sink);
    // Lines decoded but not yet handed on (the budget ran out); feed with no
    // data hands them on.
    bool linesWaiting() const { return m_state == State::Lines; }
    // The job's bytes have ended: a job that ends inside a page, or holds no
    // page, fails.
    void finish(RasterSink& sink);

    bool failed() const { return !m_failure.empty(); }
    const std::string& failure() const { return m_failure; }
    unsigned pagesDone() const { return m_pagesDone; }

private:
    enum class State {
        Sync,
        Header,
        LineRepeat,
        Run,
        RunPixel,
        Literal,
        Lines,
        Failed,
    };

    void fail(RasterSink& sink, const std::string& failure);
    std::string where() const;
    bool startPage(RasterSink& sink);
    void lineComplete();
    void handLines(size_t& lineBudget, RasterSink& sink);

    State m_state = State::Sync;
    Bytes m_collected;  // the sync word or the page header so far
    RasterPage m_page;
    bool m_inPage = false;
    unsigned m_pagesDone = 0;
    size_t m_pixelBytes = 1;
    Bytes m_line;
    size_t m_x = 0;         // bytes of the line filled
    unsigned m_y = 0;       // lines of the page handed on
    unsigned m_copies = 0;  // copies of the line still to hand on
    size_t m_runLeft = 0;   // bytes of the current run still to come
    std::string m_failure;
};

struct RasterJob {
    std::vector<RasterPage> pages;  // the whole pages read
    std::string failure;            // empty when the job was read to its end
};

// The whole job decoded at once, every page in memory.
RasterJob decodePwgRaster(const Bytes& job);

}  // namespace tgsim
