// SPDX-License-Identifier: Apache-2.0
// The device context calls over the spooler stand-in: which printers give a
// device context, the page size at the printer's resolution, the document as
// a spool job, and the PWG Raster the port receives.
#include "print/gdi.h"
#include "spool/admin.h"
#include "spool_fixture.h"

#include <cups/raster.h>
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace {

// Lets Dc free its device context through gdi::DeleteDC, so an ASSERT that leaves a test early
// still deletes it.
struct DcDeleter {
    void operator()(gdi::DeviceContext* dc) const { gdi::DeleteDC(dc); }
};
using Dc = std::unique_ptr<gdi::DeviceContext, DcDeleter>;

// One page: its header and cupsBytesPerLine × cupsHeight bytes of packed pixels.
struct RasterPage {
    cups_page_header2_t header{};
    std::vector<unsigned char> pixels;
};

// The pages of a PWG Raster stream, read with the CUPS raster library.
std::vector<RasterPage> readPwgPages(const std::vector<unsigned char>& stream) {
    // Cursor over the stream for the read callback; the callback copies at most the bytes left, so
    // at the end it returns 0 and the library sees the end of the stream.
    struct Reader {
        const std::vector<unsigned char>& bytes;
        std::size_t offset = 0;
    } reader{stream};
    auto read = [](void* context, unsigned char* buffer, std::size_t length) -> ssize_t {
        auto* r = static_cast<Reader*>(context);
        // offset only grows by count, which never exceeds the bytes left, so this subtraction
        // never wraps.
        const std::size_t count = std::min(length, r->bytes.size() - r->offset);
        std::memcpy(buffer, r->bytes.data() + r->offset, count);
        r->offset += count;
        return static_cast<ssize_t>(count);
    };
    std::vector<RasterPage> pages;
    // When the bytes do not open as raster, the list comes back empty and the size checks in the
    // tests fail.
    cups_raster_t* raster = cupsRasterOpenIO(read, &reader, CUPS_RASTER_READ);
    if (!raster) {
        return pages;
    }
    RasterPage page;
    // Reads headers until none is left; page is reused and resized for each header, and push_back
    // stores a copy.
    while (cupsRasterReadHeader2(raster, &page.header)) {
        page.pixels.resize(std::size_t{page.header.cupsBytesPerLine} * page.header.cupsHeight);
        cupsRasterReadPixels(raster, page.pixels.data(), static_cast<unsigned>(page.pixels.size()));
        pages.push_back(page);
    }
    cupsRasterClose(raster);
    return pages;
}

// Each test gets a file port FILE1 whose target is port.out in the fixture's folder, so portOutput
// shows exactly what the port received.
class DeviceContext : public spooltest::SpoolFixture {
protected:
    void SetUp() override {
        SpoolFixture::SetUp();
        m_output = m_folder / "port.out";
        install({"add-port", "FILE1", "--description", "test", "--target", "file:" + m_output.string()});
    }

    // Installs a printer on FILE1 at the given resolution, which becomes the device context's page
    // size and dots per inch.
    void addPrinter(const std::string& name, const std::string& resolution) {
        install({"add-printer", name, "--driver", "KVT Tagstamper T4103", "--port", "FILE1", "--resolution",
                 resolution});
    }

    std::vector<unsigned char> portOutput() const {
        std::ifstream in(m_output, std::ios::binary);
        return std::vector<unsigned char>(std::istreambuf_iterator<char>(in), {});
    }

    std::filesystem::path m_output;
};

TEST_F(DeviceContext, PageIsTheLabelAtThePrintersResolution) {
    const struct {
        const char* dpi;
        int width;
        int height;
    } cases[] = {{"305", 1248, 720}, {"300", 1228, 708}, {"609", 2493, 1438}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dpi);
        // Each case uses its own printer name so the three printers sit side by side.
        addPrinter(std::string("T410 at ") + c.dpi, c.dpi);
        const Dc dc(gdi::CreateDCA(nullptr, std::string("T410 at ") + c.dpi, nullptr, nullptr));
        ASSERT_TRUE(dc);
        EXPECT_EQ(gdi::GetDeviceCaps(dc.get(), gdi::HORZRES), c.width);
        EXPECT_EQ(gdi::GetDeviceCaps(dc.get(), gdi::VERTRES), c.height);
        EXPECT_EQ(gdi::GetDeviceCaps(dc.get(), gdi::LOGPIXELSY), std::stoi(c.dpi));
    }
}

TEST_F(DeviceContext, RefusedForOtherFormsUnknownPrintersAndPrintersWithoutResolution) {
    addPrinter("T410", "305");
    // Adds a printer directly, with zero for the last three fields; the third case below expects
    // this printer to be refused with EINVAL.
    ASSERT_TRUE(spool::AddPrinter({"No device mode", "", "KVT Tagstamper T4103", "FILE1", 0, 0, 0}));
    const struct {
        const char* name;
        const char* driver;
        std::string device;
        int error;
    } cases[] = {
        {"driver named", "WINSPOOL", "T410", EINVAL},
        {"unknown printer", nullptr, "T411", ENOENT},
        {"no default device mode", nullptr, "No device mode", EINVAL},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared first so the check sees the value this failing call set.
        errno = 0;
        EXPECT_EQ(gdi::CreateDCA(c.driver, c.device, nullptr, nullptr), nullptr);
        EXPECT_EQ(errno, c.error);
    }
    // A refused device context leaves no job behind.
    EXPECT_TRUE(queuedJobs().empty());
}

TEST_F(DeviceContext, DocumentIsASpoolJobThatReachesThePortAsPwgRaster) {
    addPrinter("T410", "305");
    Dc dc(gdi::CreateDCA(nullptr, "T410", nullptr, nullptr));
    ASSERT_TRUE(dc);
    EXPECT_EQ(gdi::StartPage(dc.get()), gdi::SP_ERROR);  // no document yet
    gdi::DOCINFOA document;
    document.lpszDocName = "testprint";
    // Returns the spool job's id, which must match the job now queued.
    const int job = gdi::StartDocA(dc.get(), document);
    ASSERT_GT(job, 0);
    const auto queued = queuedJobs();
    ASSERT_EQ(queued.size(), 1u);
    EXPECT_EQ(queued[0].jobId, static_cast<std::uint32_t>(job));
    EXPECT_EQ(queued[0].documentName, "testprint");

    // A 2 x 1 bitmap, black then white, stretched over 4 x 2 dots at (1, 1).
    gdi::BITMAPINFOHEADER header;
    header.biWidth = 2;
    header.biHeight = 1;
    header.biBitCount = 24;
    // Rows of a 24-bit bitmap are padded to a multiple of four bytes: 2 pixels are 6 bytes plus 2
    // padding bytes. Black is 0,0,0 and white is 255,255,255.
    const std::uint8_t bits[8] = {0, 0, 0, 255, 255, 255, 0, 0};
    ASSERT_GT(gdi::StartPage(dc.get()), 0);
    EXPECT_EQ(gdi::StretchDIBits(dc.get(), 1, 1, 4, 2, 0, 0, 2, 1, bits, &header, gdi::DIB_RGB_COLORS,
                                 gdi::SRCCOPY),
              1);
    // With raster operation 0 the call returns 0 and draws nothing; row 0 staying white below
    // shows it.
    EXPECT_EQ(gdi::StretchDIBits(dc.get(), 0, 0, 4, 2, 0, 0, 2, 1, bits, &header, gdi::DIB_RGB_COLORS, 0), 0);
    ASSERT_GT(gdi::EndPage(dc.get()), 0);
    ASSERT_GT(gdi::EndDoc(dc.get()), 0);
    // release() hands the context to this explicit call, so the deleter does not delete it a
    // second time.
    ASSERT_TRUE(gdi::DeleteDC(dc.release()));  // the port monitor has delivered when it returns

    const std::vector<RasterPage> pages = readPwgPages(portOutput());
    ASSERT_EQ(pages.size(), 1u);
    const cups_page_header2_t& h = pages[0].header;
    EXPECT_EQ(h.cupsWidth, 1248u);
    EXPECT_EQ(h.cupsHeight, 720u);
    EXPECT_EQ(h.HWResolution[0], 305u);
    EXPECT_EQ(h.HWResolution[1], 305u);
    EXPECT_EQ(h.cupsBitsPerPixel, 1u);
    EXPECT_EQ(h.cupsColorSpace, CUPS_CSPACE_K);
    // Row 1 and 2: dots 1 and 2 black (0x60), the rest white.
    for (unsigned y = 0; y < 4; ++y) {
        // At 1 bit per pixel the leftmost dots are the top bits of each row's first byte. The
        // black source pixel covers the left half of the 4 dots starting at x = 1, so dots 1 and 2
        // are set: 0110 0000 = 0x60.
        const unsigned char first = pages[0].pixels[y * h.cupsBytesPerLine];
        EXPECT_EQ(first, (y == 1 || y == 2) ? 0x60 : 0x00) << "row " << y;
    }
    // Once it has been delivered, the job is gone from the queue.
    EXPECT_TRUE(queuedJobs().empty());
}

// Deleting the context without EndDoc cancels the job, and the port receives nothing.
TEST_F(DeviceContext, DocumentNeverEndedIsDroppedWithItsJob) {
    addPrinter("T410", "305");
    gdi::HDC dc = gdi::CreateDCA(nullptr, "T410", nullptr, nullptr);
    ASSERT_NE(dc, nullptr);
    gdi::DOCINFOA document;
    document.lpszDocName = "testprint";
    ASSERT_GT(gdi::StartDocA(dc, document), 0);
    ASSERT_GT(gdi::StartPage(dc), 0);
    ASSERT_EQ(queuedJobs().size(), 1u);
    EXPECT_TRUE(gdi::DeleteDC(dc));
    EXPECT_TRUE(queuedJobs().empty());
    EXPECT_TRUE(portOutput().empty());
}

}  // namespace
