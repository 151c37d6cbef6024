// SPDX-License-Identifier: Apache-2.0
#include "printed_pages.h"

#include "pwg_raster.h"

#include <png.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>

namespace tgsim {
namespace {

constexpr double kMetresPerInch = 0.0254;

// One page line as PNG grey pixels, 8 bits each (0 black, 255 white).
void toGreyLine(const RasterPage& page, const uint8_t* line, std::vector<png_byte>& grey) {
    for (unsigned x = 0; x < page.width; ++x) {
        if (page.bitsPerPixel == 1) {
            const bool black = (line[x / 8] >> (7 - x % 8)) & 1u;
            grey[x] = black ? 0 : 255;
        } else {
            grey[x] = line[x];
        }
    }
}

struct FileCloser {
    void operator()(FILE* file) const { std::fclose(file); }
};

png_uint_32 perMetre(unsigned dotsPerInch) {
    return static_cast<png_uint_32>(dotsPerInch / kMetresPerInch + 0.5);
}

// Writes the page as a PNG file; a failure text, or empty.
std::string writePage(const RasterPage& page, const std::string& path) {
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
    std::vector<png_byte> grey(page.width);
    volatile bool written = false;  // set after the last call that may jump back
    if (setjmp(png_jmpbuf(png)) == 0) {
        png_init_io(png, file.get());
        png_set_IHDR(png, info, page.width, page.height, 8, PNG_COLOR_TYPE_GRAY, PNG_INTERLACE_NONE,
                     PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
        png_set_pHYs(png, info, perMetre(page.dotsPerInch[0]), perMetre(page.dotsPerInch[1]),
                     PNG_RESOLUTION_METER);
        png_write_info(png, info);
        for (unsigned y = 0; y < page.height; ++y) {
            toGreyLine(page, page.pixels.data() + size_t{y} * page.bytesPerLine, grey);
            png_write_row(png, grey.data());
        }
        png_write_end(png, nullptr);
        written = true;
    }
    png_destroy_write_struct(&png, &info);
    if (!written || std::fflush(file.get()) != 0) {
        return "cannot write " + path;
    }
    return {};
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
    const RasterJob raster = decodePwgRaster(job);
    outcome.failure = raster.failure;
    const unsigned jobNumber = raster.pages.empty() ? 0 : freeJobNumber(folder);
    for (const RasterPage& page : raster.pages) {
        const std::string path = pagePath(folder, jobNumber, static_cast<unsigned>(outcome.pages.size() + 1));
        const std::string temporary = path + ".part";
        std::string failure = writePage(page, temporary);
        std::error_code error;
        if (failure.empty()) {
            std::filesystem::rename(temporary, path, error);
            if (error) {
                failure = "cannot rename " + temporary + ": " + error.message();
            }
        }
        if (!failure.empty()) {
            std::filesystem::remove(temporary, error);
            outcome.failure = failure;
            break;
        }
        outcome.pages.push_back({path, page.width, page.height, page.dotsPerInch[1]});
    }
    return outcome;
}

}  // namespace tgsim
