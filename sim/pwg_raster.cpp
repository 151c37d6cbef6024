// SPDX-License-Identifier: Apache-2.0
#include "pwg_raster.h"

#include <algorithm>
#include <cstring>

namespace tgsim {
namespace {

// The sync word is gathered into m_collected until exactly this many bytes are held, and only then
// compared, so a sync word split across feed calls still matches.
constexpr size_t kSyncSize = 4;
// The header is gathered whole before any field is read; every offset below plus its four bytes
// ends within it (the last, 400, ends at 404).
constexpr size_t kHeaderSize = 1796;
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

// Reads four bytes starting at offset, most significant first; for example, bytes 00 00 01 2C give
// 300. The caller must hold at least offset + 4 bytes.
unsigned bigEndianAt(const uint8_t* header, size_t offset) {
    return unsigned{header[offset]} << 24 | unsigned{header[offset + 1]} << 16 |
           unsigned{header[offset + 2]} << 8 | unsigned{header[offset + 3]};
}

// The page's description from its header; a failure text when it is not one
// this printer prints.
std::string readHeader(const uint8_t* header, RasterPage& page) {
    // Fields are filled before any check, so a failed page is left half filled; startPage drops it
    // along with the failure.
    page.dotsPerInch[0] = bigEndianAt(header, kResolutionAcross);
    page.dotsPerInch[1] = bigEndianAt(header, kResolutionDown);
    page.width = bigEndianAt(header, kWidth);
    page.height = bigEndianAt(header, kHeight);
    page.bitsPerPixel = bigEndianAt(header, kBitsPerPixel);
    page.bytesPerLine = bigEndianAt(header, kBytesPerLine);
    const unsigned bitsPerColor = bigEndianAt(header, kBitsPerColor);
    const unsigned colorSpace = bigEndianAt(header, kColorSpace);
    // Only these two combinations are taken; any other mix of bits and colour space, or any
    // nonzero colour order, is refused with one text.
    const bool black1 = page.bitsPerPixel == 1 && bitsPerColor == 1 && colorSpace == kColorSpaceBlack;
    const bool grey8 = page.bitsPerPixel == 8 && bitsPerColor == 8 && colorSpace == kColorSpaceGrey;
    if (!(black1 || grey8) || bigEndianAt(header, kColorOrder) != 0) {
        return "not a 1-bit black or 8-bit grey page";
    }
    // The side limit also keeps width * bitsPerPixel below 20000 * 8 = 160000, so the line-length
    // check below cannot overflow unsigned.
    if (page.width == 0 || page.height == 0 || page.width > kMaxPageSide || page.height > kMaxPageSide) {
        return "page size " + std::to_string(page.width) + " x " + std::to_string(page.height) +
               " dots out of range (1 to " + std::to_string(kMaxPageSide) + " dots a side)";
    }
    // The line must match exactly, with no padding; for example, width 101 at 1 bit needs (101 +
    // 7) / 8 = 13 bytes, and at 8 bits needs 101.
    if (page.bytesPerLine != (page.width * page.bitsPerPixel + 7) / 8) {
        return "line length does not match the page";
    }
    return {};
}

// Keeps every page whole in memory.
class CollectedPages : public RasterSink {
public:
    // Holds a reference to the caller's vector, which must outlive this sink; only pages that
    // reach endPage are added to it.
    explicit CollectedPages(std::vector<RasterPage>& pages) : m_pages(pages) {}
    std::string beginPage(const RasterPage& page) override {
        m_page = page;
        // Reserved once from the header, so appending lines never reallocates; computed in size_t,
        // since bytesPerLine * height can reach 3.2e9.
        m_page.pixels.reserve(size_t{page.bytesPerLine} * page.height);
        return {};
    }
    std::string line(const uint8_t* pixels) override {
        // Copies bytesPerLine bytes, the length of the decoder's line buffer set from the same
        // header.
        m_page.pixels.insert(m_page.pixels.end(), pixels, pixels + m_page.bytesPerLine);
        return {};
    }
    std::string endPage() override {
        // The moved-from m_page is not used again until the next beginPage overwrites it.
        m_pages.push_back(std::move(m_page));
        return {};
    }
    // Drops the partial page, so a failed page never reaches m_pages while earlier whole pages
    // stay.
    void abandonPage() override { m_page = {}; }

private:
    std::vector<RasterPage>& m_pages;
    RasterPage m_page;
};

}  // namespace

// Counts finished pages plus one, so it names the page being decoded; after two pages it gives
// "page 3: ".
std::string RasterDecoder::where() const {
    return "page " + std::to_string(m_pagesDone + 1) + ": ";
}

// The sink is told to abandon a page only if one was begun; clearing m_line frees the line. Once
// Failed, feed takes nothing more and finish does nothing.
void RasterDecoder::fail(RasterSink& sink, const std::string& failure) {
    if (m_inPage) {
        sink.abandonPage();
        m_inPage = false;
    }
    m_failure = failure;
    m_state = State::Failed;
    m_line = {};
}

bool RasterDecoder::startPage(RasterSink& sink) {
    RasterPage page;
    // At this point m_collected holds exactly kHeaderSize bytes, so every field offset can be
    // read.
    if (std::string failure = readHeader(m_collected.data(), page); !failure.empty()) {
        fail(sink, where() + failure);
        return false;
    }
    // Checked after the header, so a bad header gets its own text first; the page past the limit
    // fails before the sink sees it.
    if (m_pagesDone == kMaxPagesPerJob) {
        fail(sink, where() + "more pages than the printer takes in one job (" +
                       std::to_string(kMaxPagesPerJob) + "); the rest of the job is dropped");
        return false;
    }
    m_inPage = true;  // a page the sink could not begin is abandoned too
    if (std::string failure = sink.beginPage(page); !failure.empty()) {
        fail(sink, failure);
        return false;
    }
    m_page = page;
    // readHeader lets through only 1 or 8 bits, so this is 1 either way: every run unit is one
    // byte (eight dots at 1 bit, one dot at 8 bits).
    m_pixelBytes = page.bitsPerPixel == 1 ? 1 : page.bitsPerPixel / 8;
    // The line buffer is sized from the header. Runs must fill it exactly before it is handed on,
    // so earlier content is always overwritten.
    m_line.assign(page.bytesPerLine, 0);
    m_y = 0;
    // Every line of the page starts with a repeat byte.
    m_state = State::LineRepeat;
    return true;
}

void RasterDecoder::lineComplete() {
    // A run that fills the line exactly hands it on; otherwise the next byte starts another run.
    // Run has already refused any run longer than the room left, so m_x never passes the line
    // size.
    m_state = m_x == m_line.size() ? State::Lines : State::Run;
}

// Hands the same line to the sink m_copies times, spending one budget unit each; if the budget
// runs out, the state stays Lines with copies left and the next feed resumes. For example, repeat
// byte 2 gives 3 copies; with a budget of 2, one copy waits.
void RasterDecoder::handLines(size_t& lineBudget, RasterSink& sink) {
    while (m_copies > 0 && lineBudget > 0) {
        if (std::string failure = sink.line(m_line.data()); !failure.empty()) {
            fail(sink, failure);
            return;
        }
        --m_copies;
        --lineBudget;
        ++m_y;
    }
    if (m_copies > 0) {
        return;
    }
    // More lines remain on the page, so the next byte is another repeat count.
    if (m_y < m_page.height) {
        m_state = State::LineRepeat;
        return;
    }
    // After the last line the page is ended and the next page's header is expected directly, with
    // no second sync word; m_collected is cleared so that header is gathered from its start.
    if (std::string failure = sink.endPage(); !failure.empty()) {
        fail(sink, failure);
        return;
    }
    m_inPage = false;
    ++m_pagesDone;
    m_collected.clear();
    m_state = State::Header;
}

// A byte-at-a-step state machine. Lines is handled before the check for input left, so a call with
// size 0 can still hand on waiting lines. Bytes after a failure, or after the budget runs out, are
// not taken.
size_t RasterDecoder::feed(const uint8_t* data, size_t size, size_t& lineBudget, RasterSink& sink) {
    size_t taken = 0;
    for (;;) {
        if (m_state == State::Failed) {
            return taken;
        }
        if (m_state == State::Lines) {
            handLines(lineBudget, sink);
            // Still in Lines means handLines stopped with copies left and the budget at zero.
            if (m_state == State::Lines) {
                return taken;  // the budget ran out
            }
            continue;
        }
        if (taken == size) {
            return taken;
        }
        const uint8_t* at = data + taken;
        const size_t left = size - taken;
        switch (m_state) {
            case State::Sync:
            case State::Header: {
                // Counts the bytes still missing, so a header arriving as, for example, 1000 then
                // 796 bytes is joined in m_collected over two calls.
                const size_t wanted = (m_state == State::Sync ? kSyncSize : kHeaderSize) - m_collected.size();
                const size_t count = std::min(wanted, left);
                m_collected.insert(m_collected.end(), at, at + count);
                taken += count;
                // A short count means this call's bytes are used up; the loop returns on its next
                // check.
                if (count < wanted) {
                    break;
                }
                if (m_state == State::Sync) {
                    // Compares the four letters only, not the literal's terminating NUL.
                    if (std::memcmp(m_collected.data(), "RaS2", kSyncSize) != 0) {
                        fail(sink, "not a PWG Raster job");
                    } else {
                        m_collected.clear();
                        m_state = State::Header;
                    }
                } else {
                    // A failure inside startPage sets Failed, which the loop sees on its next
                    // turn, so its result is not needed here.
                    startPage(sink);
                }
                break;
            }
            case State::LineRepeat:
                // A repeat byte b gives b + 1 copies, capped at the lines left; for example, 255
                // with 10 lines left gives 10. The cap is at least 1, since LineRepeat is only
                // entered while m_y < height.
                m_copies = std::min<unsigned>(unsigned{*at} + 1, m_page.height - m_y);
                m_x = 0;
                ++taken;
                m_state = State::Run;
                break;
            case State::Run: {
                const uint8_t run = *at;
                ++taken;
                // below 128: one pixel repeated run + 1 times; else 257 - run pixels as they are
                m_runLeft = (run < 128 ? size_t{run} + 1 : 257 - size_t{run}) * m_pixelBytes;
                // Refuses a run that would overrun the line; for example, with 13 bytes, m_x 10
                // and run byte 5, 6 bytes exceed the 3 left. Run byte 128 asks for 129 literal
                // bytes.
                if (m_runLeft > m_line.size() - m_x) {
                    fail(sink, where() + "the job ends inside the page or its lines are damaged");
                    break;
                }
                m_state = run < 128 ? State::RunPixel : State::Literal;
                // m_collected is free after the header and now gathers the repeated pixel's bytes.
                m_collected.clear();
                break;
            }
            case State::RunPixel: {
                // A pixel's bytes may be split across feed calls, so they are gathered until
                // m_pixelBytes are held.
                const size_t count = std::min(m_pixelBytes - m_collected.size(), left);
                m_collected.insert(m_collected.end(), at, at + count);
                taken += count;
                if (m_collected.size() < m_pixelBytes) {
                    break;
                }
                // Writes the gathered pixel into each pixel slot of the run; m_runLeft is a whole
                // number of pixels.
                for (size_t i = 0; i < m_runLeft; i += m_pixelBytes) {
                    std::memcpy(m_line.data() + m_x + i, m_collected.data(), m_pixelBytes);
                }
                m_x += m_runLeft;
                lineComplete();
                break;
            }
            case State::Literal: {
                // A literal run may span several feed calls; m_runLeft keeps what is still owed.
                const size_t count = std::min(m_runLeft, left);
                std::memcpy(m_line.data() + m_x, at, count);
                m_x += count;
                m_runLeft -= count;
                taken += count;
                if (m_runLeft == 0) {
                    lineComplete();
                }
                break;
            }
            // Never reached: Lines and Failed are handled before the switch.
            case State::Lines:
            case State::Failed:
                break;
        }
    }
}

// Judges the job by where its bytes stopped: still in Sync (an empty job too) is not a job; Header
// with some bytes is a cut header; any page state, Lines included, is a cut page; Header with
// nothing gathered is a clean end unless no page was done. Lines waiting must be handed on before
// this call, or the job fails.
void RasterDecoder::finish(RasterSink& sink) {
    if (m_state == State::Failed) {
        return;
    }
    if (m_state == State::Sync) {
        fail(sink, "not a PWG Raster job");
    } else if (m_state == State::Header && !m_collected.empty()) {
        fail(sink, where() + "the job ends inside its header");
    } else if (m_state != State::Header) {
        fail(sink, where() + "the job ends inside the page or its lines are damaged");
    } else if (m_pagesDone == 0) {
        fail(sink, "the job holds no page");
    }
}

// The budget is SIZE_MAX, so one feed hands on every line. Pages finished before a failure stay in
// result.pages next to the failure text.
RasterJob decodePwgRaster(const Bytes& job) {
    RasterJob result;
    CollectedPages pages(result.pages);
    RasterDecoder decoder;
    size_t budget = SIZE_MAX;
    decoder.feed(job.data(), job.size(), budget, pages);
    decoder.finish(pages);
    result.failure = decoder.failure();
    return result;
}

}  // namespace tgsim
