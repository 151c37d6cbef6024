// SPDX-License-Identifier: Apache-2.0
#include "printed_pages.h"

#include <fcntl.h>
#include <png.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csetjmp>
#include <cstring>
#include <filesystem>
#include <set>
#include <utility>

namespace tgsim {
namespace {

constexpr double kMetresPerInch = 0.0254;
constexpr mode_t kPageFileMode = 0644;

png_uint_32 perMetre(unsigned dotsPerInch) {
    // Converts dots per inch to dots per metre, rounded to nearest: 203 / 0.0254 = 7992.1, stored
    // as 7992.
    return static_cast<png_uint_32>(dotsPerInch / kMetresPerInch + 0.5);
}

std::string pagePath(const std::string& folder, unsigned job, unsigned page) {
    return folder + "/job-" + std::to_string(job) + "-page-" + std::to_string(page) + ".png";
}

// The job numbers of the jobs being printed now, by folder: several jobs
// print at once, and a job's first page file appears only when it is whole.
std::set<std::pair<std::string, unsigned>>& jobsPrinting() {
    // A function-local static shared by every PrintJobWriter in the process, created on its first
    // use.
    static std::set<std::pair<std::string, unsigned>> jobs;
    return jobs;
}

// Skips numbers reserved by jobs still printing, which have no page file yet, and numbers whose
// first page file exists. With job-1-page-1.png present and job 2 printing, the result is 3. The
// error_code overload of exists does not throw; an error there counts as absent.
unsigned freeJobNumber(const std::string& folder) {
    unsigned job = 1;
    std::error_code error;
    while (jobsPrinting().contains({folder, job}) ||
           std::filesystem::exists(pagePath(folder, job, 1), error)) {
        ++job;
    }
    // Reserved at once, so a job that starts before this one's first page is renamed gets a
    // different number.
    jobsPrinting().insert({folder, job});
    return job;
}

}  // namespace

// The PNG file of the page being written and the pages done.
class PrintJobWriter::PageFiles : public RasterSink {
public:
    explicit PageFiles(std::string folder) : m_folder(std::move(folder)) {}
    // Removes any partial page file, then drops the reservation. With no page begun, m_jobNumber
    // is 0, which freeJobNumber never hands out, so the erase finds nothing.
    ~PageFiles() override {
        abandonPage();
        jobsPrinting().erase({m_folder, m_jobNumber});
    }

    std::string beginPage(const RasterPage& page) override {
        if (m_jobNumber == 0) {
            // The number is chosen at the first page only, so a job that never begins a page
            // reserves none.
            m_jobNumber = freeJobNumber(m_folder);
        }
        m_page = page;
        // Pages count from 1, one past the pages done. A page that failed never joins m_pages, so
        // the next page would take its number.
        m_path = pagePath(m_folder, m_jobNumber, static_cast<unsigned>(m_pages.size() + 1));
        // A fresh name beside the page's, created exclusively: a link or a
        // file someone put in the folder is never written through.
        m_temporary = m_path + ".part-XXXXXX";
        // mkostemp replaces the six X's in place, so afterwards m_temporary holds the name really
        // created, which abandonPage can unlink.
        const int fd = ::mkostemp(m_temporary.data(), O_CLOEXEC);
        if (fd < 0) {
            const std::string failure = "cannot create " + m_temporary + ": " + std::strerror(errno);
            // Cleared so that abandonPage does not unlink a name that was never created.
            m_temporary.clear();
            return failure;
        }
        ::fchmod(fd, kPageFileMode);
        m_file = ::fdopen(fd, "wb");
        if (!m_file) {
            ::close(fd);
            // m_temporary is kept here, so abandonPage removes the file that was created.
            return "cannot write " + m_temporary + ": " + std::strerror(errno);
        }
        m_png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
        m_info = m_png ? png_create_info_struct(m_png) : nullptr;
        // Also covers a failed png_create_write_struct, which leaves m_info null. abandonPage
        // frees whatever was made.
        if (!m_info) {
            return "no memory for the PNG writer";
        }
        m_grey.assign(page.width, 0);
        // libpng reports errors by longjmp to the last setjmp point. That point is invalid once
        // this method returns, so line and endPage each set their own.
        if (setjmp(png_jmpbuf(m_png)) != 0) {
            return "cannot write " + m_temporary;
        }
        png_init_io(m_png, m_file);
        png_set_IHDR(m_png, m_info, page.width, page.height, 8, PNG_COLOR_TYPE_GRAY, PNG_INTERLACE_NONE,
                     PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
        // Pages are large and plain: the fastest compression keeps printing quick.
        png_set_compression_level(m_png, 1);
        png_set_filter(m_png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
        png_set_pHYs(m_png, m_info, perMetre(page.dotsPerInch[0]), perMetre(page.dotsPerInch[1]),
                     PNG_RESOLUTION_METER);
        png_write_info(m_png, m_info);
        return {};
    }

    std::string line(const uint8_t* pixels) override {
        for (unsigned x = 0; x < m_page.width; ++x) {
            if (m_page.bitsPerPixel == 1) {
                // 1-bit lines pack eight pixels per byte, most significant bit first. A set bit is
                // black (0) and a clear bit white (255): for byte 0x80, x=0 is black and x=1 to 7
                // are white.
                m_grey[x] = (pixels[x / 8] >> (7 - x % 8)) & 1u ? 0 : 255;
            } else {
                // 8-bit lines are copied as grey values unchanged.
                m_grey[x] = pixels[x];
            }
        }
        if (setjmp(png_jmpbuf(m_png)) != 0) {
            return "cannot write " + m_temporary;
        }
        png_write_row(m_png, m_grey.data());
        return {};
    }

    std::string endPage() override {
        if (setjmp(png_jmpbuf(m_png)) != 0) {
            return "cannot write " + m_temporary;
        }
        png_write_end(m_png, nullptr);
        // png_destroy_write_struct nulls m_png and m_info, so abandonPage will skip them
        // afterwards.
        png_destroy_write_struct(&m_png, &m_info);
        // m_file is nulled before fclose, so abandonPage never closes the same stream a second
        // time, even if fclose fails.
        FILE* file = std::exchange(m_file, nullptr);
        const bool flushed = std::fflush(file) == 0;
        const bool closed = std::fclose(file) == 0;
        if (!flushed || !closed) {
            return "cannot write " + m_temporary;
        }
        std::error_code error;
        // The rename comes only after a successful flush and close, so a file under its final name
        // is whole. If the rename fails, m_temporary is kept for abandonPage to remove.
        std::filesystem::rename(m_temporary, m_path, error);
        if (error) {
            return "cannot rename " + m_temporary + ": " + error.message();
        }
        m_temporary.clear();
        // The vertical resolution is the one kept for the page.
        m_pages.push_back({m_path, m_page.width, m_page.height, m_page.dotsPerInch[1]});
        return {};
    }

    void abandonPage() override {
        if (m_png) {
            // m_info is passed only if it was created; the call nulls m_png, and m_info is nulled
            // by hand.
            png_destroy_write_struct(&m_png, m_info ? &m_info : nullptr);
            m_info = nullptr;
        }
        if (m_file) {
            std::fclose(std::exchange(m_file, nullptr));
        }
        if (!m_temporary.empty()) {
            ::unlink(m_temporary.c_str());
            m_temporary.clear();
        }
    }

    const std::vector<PrintedPage>& pages() const { return m_pages; }

private:
    const std::string m_folder;
    unsigned m_jobNumber = 0;
    std::vector<PrintedPage> m_pages;
    RasterPage m_page;
    std::string m_path;
    std::string m_temporary;
    FILE* m_file = nullptr;
    png_structp m_png = nullptr;
    png_infop m_info = nullptr;
    std::vector<png_byte> m_grey;
};

PrintJobWriter::PrintJobWriter(std::string folder)
    : m_files(std::make_unique<PageFiles>(std::move(folder))) {}

PrintJobWriter::~PrintJobWriter() = default;

size_t PrintJobWriter::take(const uint8_t* data, size_t size, size_t& lineBudget) {
    // The decoder drives PageFiles through beginPage, line and endPage as bytes decode, writing at
    // most lineBudget lines in this call.
    return m_decoder.feed(data, size, lineBudget, *m_files);
}

bool PrintJobWriter::linesWaiting() const {
    return m_decoder.linesWaiting();
}

bool PrintJobWriter::failed() const {
    return m_decoder.failed();
}

PrintOutcome PrintJobWriter::finish() {
    m_decoder.finish(*m_files);
    // The decoder ends or abandons the last page first, so the pages read afterwards include
    // everything saved.
    return PrintOutcome{m_files->pages(), m_decoder.failure()};
}

const std::vector<PrintedPage>& PrintJobWriter::pages() const {
    return m_files->pages();
}

PrintOutcome savePrintedPages(const Bytes& job, const std::string& folder) {
    PrintJobWriter writer(folder);
    // SIZE_MAX puts no limit on the lines written, so the whole job goes through a single take.
    size_t budget = SIZE_MAX;
    writer.take(job.data(), job.size(), budget);
    return writer.finish();
}

}  // namespace tgsim
