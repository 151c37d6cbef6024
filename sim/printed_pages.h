// SPDX-License-Identifier: Apache-2.0
// The pages of a print job, saved as PNG files as the job arrives: the job
// is read as PWG Raster (1-bit black or 8-bit grey pages) and each line goes
// into the page's file at once, so a job costs one line of memory whatever
// its size. Each whole page becomes FOLDER/job-N-page-M.png, black on white,
// with the page's resolution recorded in the file; N is the first job number
// whose first page file does not exist yet. A page is written to a new file
// of a fresh name (created exclusively, so nothing planted in the folder is
// followed or overwritten) and renamed into place once whole, so a page file
// that exists is complete; the file of a page the job breaks off in is
// removed.
#pragma once

#include "bytes.h"
#include "pwg_raster.h"

#include <cstdio>
#include <memory>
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

// One print job being saved while its bytes come in.
class PrintJobWriter {
public:
    explicit PrintJobWriter(std::string folder);
    ~PrintJobWriter();
    PrintJobWriter(const PrintJobWriter&) = delete;
    PrintJobWriter& operator=(const PrintJobWriter&) = delete;

    // Takes bytes of the job, writing at most `lineBudget` lines (reduced by
    // the lines written); returns how many bytes were taken (fewer when the
    // budget ran out or the job failed: the rest is not wanted then).
    size_t take(const uint8_t* data, size_t size, size_t& lineBudget);
    // Lines decoded but not written yet; take with no data writes them.
    bool linesWaiting() const;
    bool failed() const;
    // The job's bytes have ended.
    PrintOutcome finish();
    // The pages saved so far, for the log as they are done.
    const std::vector<PrintedPage>& pages() const;

private:
    class PageFiles;
    std::unique_ptr<PageFiles> m_files;
    RasterDecoder m_decoder;
};

// Saves a whole job at once.
PrintOutcome savePrintedPages(const Bytes& job, const std::string& folder);

}  // namespace tgsim
