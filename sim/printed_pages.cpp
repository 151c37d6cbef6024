#include "printed_pages.h"

#include <cups/raster.h>
#include <png.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>

namespace tgsim {
namespace {

// Largest page taken: a label printer's page is far smaller.
constexpr unsigned kMaxPageSide = 20000;
constexpr size_t kMaxPageBytes = size_t{64} << 20;
constexpr double kMetresPerInch = 0.0254;

struct JobReader {
    const Bytes& job;
    size_t offset = 0;
};

ssize_t readJob(void* context, unsigned char* buffer, size_t length) {
    auto* reader = static_cast<JobReader*>(context);
    const size_t count = std::min(length, reader->job.size() - reader->offset);
    std::memcpy(buffer, reader->job.data() + reader->offset, count);
    reader->offset += count;
    return static_cast<ssize_t>(count);
}

// One page line as PNG grey pixels, 8 bits each (0 black, 255 white).
void toGreyLine(const cups_page_header2_t& header, const std::vector<unsigned char>& line,
                std::vector<png_byte>& grey) {
    for (unsigned x = 0; x < header.cupsWidth; ++x) {
        if (header.cupsBitsPerPixel == 1) {
            const bool black = (line[x / 8] >> (7 - x % 8)) & 1u;
            grey[x] = black ? 0 : 255;
        } else {
            grey[x] = line[x];
        }
    }
}

bool pageSupported(const cups_page_header2_t& header) {
    const bool black1 = header.cupsBitsPerPixel == 1 && header.cupsColorSpace == CUPS_CSPACE_K;
    const bool grey8 = header.cupsBitsPerPixel == 8 && header.cupsColorSpace == CUPS_CSPACE_SW;
    return (black1 || grey8) && header.cupsWidth > 0 && header.cupsHeight > 0 &&
           header.cupsWidth <= kMaxPageSide && header.cupsHeight <= kMaxPageSide &&
           header.cupsBytesPerLine == (header.cupsWidth * header.cupsBitsPerPixel + 7) / 8 &&
           size_t{header.cupsBytesPerLine} * header.cupsHeight <= kMaxPageBytes;
}

struct FileCloser {
    void operator()(FILE* file) const { std::fclose(file); }
};

// Reads the page's lines from the raster and writes them as a PNG file.
std::string writePage(cups_raster_t* raster, const cups_page_header2_t& header, const std::string& path) {
    std::unique_ptr<FILE, FileCloser> file(std::fopen(path.c_str(), "wbe"));
    if (!file) {
        return "cannot create " + path + ": " + std::strerror(errno);
    }
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        return "no memory for the PNG writer";
    }
    std::vector<unsigned char> line(header.cupsBytesPerLine);
    std::vector<png_byte> grey(header.cupsWidth);
    std::string failure;
    if (setjmp(png_jmpbuf(png))) {
        failure = "cannot write " + path;
    } else {
        png_init_io(png, file.get());
        png_set_IHDR(png, info, header.cupsWidth, header.cupsHeight, 8, PNG_COLOR_TYPE_GRAY,
                     PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
        const auto perMetre = [](unsigned dpi) {
            return static_cast<png_uint_32>(dpi / kMetresPerInch + 0.5);
        };
        png_set_pHYs(png, info, perMetre(header.HWResolution[0]), perMetre(header.HWResolution[1]),
                     PNG_RESOLUTION_METER);
        png_write_info(png, info);
        for (unsigned y = 0; y < header.cupsHeight && failure.empty(); ++y) {
            if (cupsRasterReadPixels(raster, line.data(), header.cupsBytesPerLine) !=
                header.cupsBytesPerLine) {
                failure = "the job ends inside a page";
                break;
            }
            toGreyLine(header, line, grey);
            png_write_row(png, grey.data());
        }
        if (failure.empty()) {
            png_write_end(png, nullptr);
        }
    }
    png_destroy_write_struct(&png, &info);
    if (failure.empty() && std::fflush(file.get()) != 0) {
        failure = "cannot write " + path + ": " + std::strerror(errno);
    }
    return failure;
}

std::string pagePath(const std::string& folder, unsigned job, unsigned page) {
    return folder + "/job-" + std::to_string(job) + "-page-" + std::to_string(page) + ".png";
}

unsigned freeJobNumber(const std::string& folder) {
    unsigned job = 1;
    std::error_code error;
    while (std::filesystem::exists(pagePath(folder, job, 1), error)) {
        ++job;
    }
    return job;
}

}  // namespace

PrintOutcome savePrintedPages(const Bytes& job, const std::string& folder) {
    PrintOutcome outcome;
    JobReader reader{job};
    cups_raster_t* raster = cupsRasterOpenIO(readJob, &reader, CUPS_RASTER_READ);
    if (!raster) {
        outcome.failure = "not a raster job";
        return outcome;
    }
    const unsigned jobNumber = freeJobNumber(folder);
    cups_page_header2_t header{};
    while (outcome.failure.empty() && cupsRasterReadHeader2(raster, &header)) {
        if (!pageSupported(header)) {
            outcome.failure =
                "page " + std::to_string(outcome.pages.size() + 1) + " is not 1-bit black or 8-bit grey";
            break;
        }
        const std::string path = pagePath(folder, jobNumber, static_cast<unsigned>(outcome.pages.size() + 1));
        const std::string temporary = path + ".part";
        outcome.failure = writePage(raster, header, temporary);
        std::error_code error;
        if (outcome.failure.empty()) {
            std::filesystem::rename(temporary, path, error);
            if (error) {
                outcome.failure = "cannot rename " + temporary + ": " + error.message();
            }
        }
        if (!outcome.failure.empty()) {
            std::filesystem::remove(temporary, error);
            break;
        }
        outcome.pages.push_back({path, header.cupsWidth, header.cupsHeight, header.HWResolution[1]});
    }
    cupsRasterClose(raster);
    if (outcome.failure.empty() && outcome.pages.empty()) {
        outcome.failure = "the job holds no page";
    }
    return outcome;
}

}  // namespace tgsim
