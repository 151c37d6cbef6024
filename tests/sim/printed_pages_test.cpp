// SPDX-License-Identifier: Apache-2.0
// Saving a print job's pages as it arrives: the limits of a job, memory
// that does not grow with the page, and a print folder in which someone
// else may have put links or files.
#include "printed_pages.h"

#include "raster_job.h"
#include "temporary_directory.h"

#include <gtest/gtest.h>
#include <malloc.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using simtest::greyPage;
using simtest::header;
using simtest::job;
using tgsim::Bytes;
using tgsim::PrintJobWriter;

// Entry names in sorted order. Directory iteration has no order of its own.
std::vector<std::string> filesIn(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

TEST(PrintedPages, JobsBeyondThePrintersLimitsAreRefusedWithAClearReason) {
    Bytes tooManyPages{'R', 'a', 'S', '2'};
    const Bytes smallPage = greyPage(8, 2, 0);
    // The loop runs while page <= kMaxPagesPerJob, so it adds one page more than a job may hold.
    for (unsigned page = 0; page <= tgsim::kMaxPagesPerJob; ++page) {
        tooManyPages.insert(tooManyPages.end(), smallPage.begin(), smallPage.end());
    }
    // pages is how many pages must be saved before the failure. An empty failure string means the
    // job was taken whole.
    const struct {
        const char* what;
        Bytes job;
        size_t pages;
        std::string failure;
    } cases[] = {
        {"two pages", job({greyPage(8, 2, 0), greyPage(300, 600, 255)}), 2, ""},
        {"more pages than a job may hold", tooManyPages, tgsim::kMaxPagesPerJob,
         "page 1001: more pages than the printer takes in one job (1000); the rest of the job is dropped"},
        {"a page too wide", job({greyPage(8, 2, 0), header({20001, 3, 8, 20001, 18})}), 1,
         "page 2: page size 20001 x 3 dots out of range (1 to 20000 dots a side)"},
        {"a page too long", job({header({8, 20001, 8, 8, 18})}), 0,
         "page 1: page size 8 x 20001 dots out of range (1 to 20000 dots a side)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const tgtest::TemporaryDirectory folder;
        const tgsim::PrintOutcome outcome = tgsim::savePrintedPages(c.job, folder.path().string());
        EXPECT_EQ(outcome.pages.size(), c.pages);
        EXPECT_EQ(outcome.failure, c.failure);
        // The count of files equals the count of saved pages, so a refused page leaves no partial
        // file behind.
        EXPECT_EQ(filesIn(folder.path()).size(), c.pages) << "only whole pages are left";
    }
}

TEST(PrintedPages, APageIsWrittenLineByLineInBoundedMemory) {
    // 20000 x 2000 grey dots: 40 MB as one block of pixels, a few kilobytes
    // as a job. Fed in small pieces under a line budget, as the simulator
    // feeds what each connection brings.
    const Bytes whole = job({greyPage(20000, 2000, 0x80)});
    const tgtest::TemporaryDirectory folder;
    PrintJobWriter writer(folder.path().string());
    // mallinfo2().uordblks is the number of heap bytes held by allocations. The peak over all
    // rounds is compared against this starting value.
    const size_t heapBefore = mallinfo2().uordblks;
    size_t heapPeak = heapBefore;
    size_t offset = 0;
    // The loop goes on until every byte has been fed and no decoded lines wait. The million-round
    // cap ends a writer that makes no progress.
    for (int round = 0; round < 1000000 && (offset < whole.size() || writer.linesWaiting()); ++round) {
        // The budget is set again each round, because take receives it by reference and may use it
        // up.
        size_t lines = 50;
        // take returns how many of the offered bytes (at most 512) it used, so offset only moves
        // past what was taken.
        offset += writer.take(whole.data() + offset, std::min<size_t>(512, whole.size() - offset), lines);
        heapPeak = std::max(heapPeak, mallinfo2().uordblks);
    }
    const tgsim::PrintOutcome outcome = writer.finish();
    ASSERT_EQ(outcome.failure, "");
    ASSERT_EQ(outcome.pages.size(), 1u);
    EXPECT_EQ(outcome.pages[0].width, 20000u);
    EXPECT_EQ(outcome.pages[0].height, 2000u);
    // A 4 MiB bound against a 40 MB page shows the pixels were written line by line and never
    // collected.
    EXPECT_LT(heapPeak - heapBefore, size_t{4} << 20) << "bytes of heap taken while printing";
}

TEST(PrintedPages, NothingPlantedInThePrintFolderIsFollowedOrOverwritten) {
    const tgtest::TemporaryDirectory folder;
    const tgtest::TemporaryDirectory elsewhere;
    const fs::path victim = elsewhere.path() / "victim";
    // The file outside the print folder must keep this text whatever links point at it.
    std::ofstream(victim) << "not a page";
    const fs::path page = folder.path() / "job-1-page-1.png";
    const struct {
        const char* what;
        fs::path planted;
        fs::path target;
    } cases[] = {
        {"a link at the page's old temporary name", folder.path() / "job-1-page-1.png.part", victim},
        {"a link to a file yet to be made at the temporary name", folder.path() / "job-1-page-1.png.part",
         elsewhere.path() / "made"},
        {"a dangling link at the page's own name", page, elsewhere.path() / "made"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case plants a link in the print folder before a one-page job is saved there.
        fs::create_symlink(c.target, c.planted);
        const tgsim::PrintOutcome outcome =
            tgsim::savePrintedPages(job({greyPage(8, 2, 0)}), folder.path().string());
        EXPECT_EQ(outcome.failure, "");
        ASSERT_EQ(outcome.pages.size(), 1u);
        // symlink_status does not follow links, so the saved page itself must be a regular file
        // and not the planted link.
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(outcome.pages[0].path)));
        std::ifstream read(victim);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(read), {}), "not a page");
        // No file may appear at a target that did not exist before, whether the link sat at the
        // temporary name or the final name.
        EXPECT_FALSE(fs::exists(elsewhere.path() / "made"));
        // The folder is emptied after each case, so the next job's page gets the same name and
        // meets only its own planted link.
        for (const auto& entry : fs::directory_iterator(folder.path())) {
            fs::remove(entry.path());
        }
    }
}

}  // namespace
