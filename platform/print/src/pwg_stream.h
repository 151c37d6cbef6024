// SPDX-License-Identifier: Apache-2.0
// A document in PWG Raster, written page by page to a sink as it is made:
// the sync word when the stream opens, then each page's header and its
// compressed lines. Pages are black_1 at the page's resolution, on the label
// of kLabelWidth x kLabelLength.
#pragma once

#include "page_raster.h"

#include <cstddef>
#include <cstdint>
#include <functional>

typedef struct _cups_raster_s cups_raster_t;

namespace gdi {

// The page size, in dots, of the label at a resolution.
struct PageSize {
    unsigned width = 0;
    unsigned height = 0;
};
PageSize labelPageSize(int dotsPerInch);

class PwgStream {
public:
    // Takes the bytes; returns 0, or an errno value that ends the stream.
    using Sink = std::function<int(const std::uint8_t* data, std::size_t size)>;

    explicit PwgStream(Sink sink);
    ~PwgStream();
    PwgStream(const PwgStream&) = delete;
    PwgStream& operator=(const PwgStream&) = delete;

    // Opens the stream (writes the sync word). 0 or an errno value.
    int open();
    // Adds one page made at this resolution. 0 or an errno value.
    int writePage(const PageRaster& page, int dotsPerInch);
    // Ends the stream. 0 or an errno value (the sink's first failure).
    int close();

private:
    static ssize_t write(void* context, unsigned char* buffer, std::size_t length);

    Sink m_sink;
    cups_raster_t* m_raster = nullptr;
    int m_error = 0;
};

}  // namespace gdi
