// SPDX-License-Identifier: Apache-2.0
// The pages of a print job, saved as PNG files: the job is read as PWG
// Raster (1-bit black or 8-bit grey pages), each whole page becomes
// FOLDER/job-N-page-M.png, black on white, with the page's resolution
// recorded in the file. N is the first job number whose first page file does
// not exist yet. Each file is written under a temporary name and renamed
// into place, so a file that exists is complete.
#pragma once

#include "bytes.h"

#include <string>
#include <vector>

namespace tgsim {

struct PrintedPage {
    std::string path;
    unsigned width = 0;
    unsigned height = 0;
    unsigned dotsPerInch = 0;
};

struct PrintOutcome {
    std::vector<PrintedPage> pages;
    std::string failure;  // empty when the whole job was read and saved; the
                          // pages before a damaged one are saved
};

PrintOutcome savePrintedPages(const Bytes& job, const std::string& folder);

}  // namespace tgsim
