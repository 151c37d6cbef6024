// SPDX-License-Identifier: Apache-2.0
// The test print through the spooler stand-in to the simulated printer: the
// label it saves as a page, at 305 dpi dot for dot and doubled otherwise, and
// the ends that print nothing; also through a private cupsd, whose queues the
// printer selection lists.
#include "BitmapResource.h"
#include "PanelMessages.h"
#include "PrinterListing.h"
#include "TestPrint.h"
#include "open_descriptor_count.h"
#include "private_cupsd.h"
#include "sim_process.h"
#include "spool/admin.h"
#include "temporary_directory.h"
#include "temporary_spool_root.h"
#include "ui/DialogResult.h"
#include "ui/UiScript.h"

#include <QImage>
#include <QProcess>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <thread>

namespace {

constexpr const char* kDriver = "KVT Tagstamper T4103";
constexpr auto kPageWait = std::chrono::seconds(10);

// The simulator is done with a page when its file exists (it is renamed into
// place whole); the wait is bounded.
bool WaitForFile(const std::filesystem::path& file) {
    // Polls every 10 ms until the file appears or kPageWait (ten seconds) has passed, so a printer
    // that never writes a page fails the assertion instead of hanging the test.
    const auto deadline = std::chrono::steady_clock::now() + kPageWait;
    while (!std::filesystem::exists(file)) {
        if (std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
}

// Reads one label dot from a 24-bit bottom-up bitmap. Rows are padded to a multiple of four bytes:
// a width of 5 gives 15 bytes, rounded up to 16. Row y of the picture lies biHeight - 1 - y rows
// from the start of Bits().
bool LabelIsBlack(const BitmapResource& label, int x, int y) {
    const gdi::BITMAPINFOHEADER& header = label.Header();
    const std::size_t stride = (static_cast<std::size_t>(header.biWidth) * 3 + 3) / 4 * 4;
    const std::uint8_t* pixel = label.Bits() + static_cast<std::size_t>(header.biHeight - 1 - y) * stride +
                                static_cast<std::size_t>(x) * 3;
    return pixel[0] == 0;  // the label is pure black and white
}

// Reads the whole trace file as it stands when called, so each check sees every call traced so
// far. A missing file gives an empty string, and the find checks then see no calls.
std::string SpoolTrace(const std::filesystem::path& trace) {
    std::ifstream in(trace);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Printer handles opened and not closed again, as the spooler's trace tells.
int HandlesLeftOpen(const std::string& trace) {
    // Adds one for each OpenPrinter line and subtracts one for each ClosePrinter line, counting
    // only lines whose last tab-separated field is 0. Open, Open, Close gives 1.
    int open = 0;
    std::istringstream lines(trace);
    for (std::string line; std::getline(lines, line);) {
        if (line.ends_with("\t0") && line.starts_with("OpenPrinter\t")) {
            ++open;
        } else if (line.ends_with("\t0") && line.starts_with("ClosePrinter\t")) {
            --open;
        }
    }
    return open;
}

class TestPrintTest : public ::testing::Test {
protected:
    TestPrintTest() {
        m_spool.AddPort("USB001", "USB の仮想プリンタ ポート", "unix:" + m_sim.devicePath());
        m_spool.AddPort("IP_127.0.0.1", "Standard TCP/IP Port",
                        "tcp:127.0.0.1:" + std::to_string(m_sim.port()));
        ::setenv("TGSPOOL_TRACE", m_trace.c_str(), 1);
    }
    // Removes the trace variable so it does not carry over into tests that never set it.
    ~TestPrintTest() override { ::unsetenv("TGSPOOL_TRACE"); }

    // Tells the script how to answer the test print's confirmation message, with IDOK or IDCANCEL.
    void ConfirmWith(int answer) { m_script.expectMessage(std::string(kMsgTestPrintConfirm), answer); }

    // The page the simulator saved for the first job, checked against the
    // label drawn at the scale; empty when it did not come.
    void ExpectPrintedLabel(int width, int height, int scale) {
        // The simulator names each page file by job and page number. Each test prints at most one
        // job, so only the first page of job 1 is checked.
        const std::filesystem::path page = m_pages.path() / "job-1-page-1.png";
        ASSERT_TRUE(WaitForFile(page)) << "no page from the printer";
        const QImage printed(QString::fromStdString(page.string()));
        ASSERT_EQ(printed.width(), width);
        ASSERT_EQ(printed.height(), height);
        const std::optional<BitmapResource> label = BitmapResource::Load(TestPrint::kBitmapId);
        ASSERT_TRUE(label);
        int wrong = 0;
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                // Each label dot covers scale by scale page dots: at scale 2, page dot (5, 3) maps
                // to label dot (2, 1). Page dots past the label's edge must stay white.
                const int lx = x / scale;
                const int ly = y / scale;
                const bool inLabel = lx < TestPrint::kLabelWidth && ly < TestPrint::kLabelHeight;
                const bool expected = inLabel && LabelIsBlack(*label, lx, ly);
                // A page dot darker than mid gray counts as black, and each dot that disagrees
                // with the label adds one.
                wrong += (qGray(printed.pixel(x, y)) < 128) != expected;
            }
        }
        EXPECT_EQ(wrong, 0) << "dots that differ from the label";
    }

    // Members are built in declaration order: both directories exist before m_sim takes their
    // paths, and m_work exists before m_trace is derived from it.
    tgtest::TemporaryDirectory m_pages;
    tgtest::TemporaryDirectory m_work;
    tgtest::SimProcess m_sim{
        {"--device", "unix:" + (m_work.path() / "device").string(), "--print-dir", m_pages.path().string()}};
    tgtest::SpoolRoot m_spool;
    std::filesystem::path m_trace = m_work.path() / "trace";
    // Any UI step the script did not expect becomes a non-fatal test failure.
    ui::UiScript m_script{[](const std::string& message) {
        ADD_FAILURE() << message;
    }};
};

TEST_F(TestPrintTest, At305DpiTheLabelIsPrintedDotForDotAndItsCodesScan) {
    // At --resolution 305 the label is expected dot for dot, at scale 1.
    m_spool.AddPrinter("KVT Tagstamper T410", kDriver, "USB001", {"--resolution", "305"});
    ConfirmWith(ui::IDOK);
    // Counting descriptors before and after Run catches a file or socket the test print leaves
    // open.
    const int descriptors = tgtest::openDescriptorCount();
    TestPrint::Run("KVT Tagstamper T410");
    EXPECT_EQ(tgtest::openDescriptorCount(), descriptors) << "a file or socket was left open";
    ExpectPrintedLabel(1248, 720, 1);
    // The trace shows a document started on this printer, under a name that begins with testprint
    // job.
    EXPECT_NE(SpoolTrace(m_trace).find("StartDocPrinter\tKVT Tagstamper T410\ttestprint job "),
              std::string::npos);
    EXPECT_EQ(HandlesLeftOpen(SpoolTrace(m_trace)), 0);

    // zbarimg reads every barcode on the saved page. It must be on PATH, and the test asserts when
    // it is missing.
    const QString scanner = QStandardPaths::findExecutable("zbarimg");
    ASSERT_FALSE(scanner.isEmpty()) << "zbarimg (zbar-tools, installed by tools/setup.sh) is missing";
    QProcess scan;
    scan.start(scanner, {"--quiet", QString::fromStdString((m_pages.path() / "job-1-page-1.png").string())});
    // Waits at most 30 seconds for the scan to finish.
    ASSERT_TRUE(scan.waitForFinished(30000));
    const QString found = QString::fromUtf8(scan.readAllStandardOutput());
    EXPECT_TRUE(found.contains("CODE-39:ABCDEF")) << found.toStdString();
    EXPECT_TRUE(found.contains("CODE-128:12345678901234567890")) << found.toStdString();
    EXPECT_TRUE(found.contains("QR-Code:KVT Tagstamper T410 TEST PRINT")) << found.toStdString();
}

TEST_F(TestPrintTest, AtAnyOtherResolutionTheLabelIsDoubledAndCutByThePage) {
    // Through the TCP port at 300 dpi, the label is drawn at scale 2, and the 1228 by 708 page
    // cuts the doubled label off at its edges.
    m_spool.AddPrinter("T410 on the network", kDriver, "IP_127.0.0.1", {"--resolution", "300"});
    ConfirmWith(ui::IDOK);
    TestPrint::Run("T410 on the network");
    ExpectPrintedLabel(1228, 708, 2);
}

TEST_F(TestPrintTest, CancelPrintsNothingAndMakesNoJob) {
    m_spool.AddPrinter("KVT Tagstamper T410", kDriver, "USB001");
    // Cancel at the confirmation: no document is started, every handle that was opened is closed,
    // no job is queued and no page is saved.
    ConfirmWith(ui::IDCANCEL);
    TestPrint::Run("KVT Tagstamper T410");
    const std::string trace = SpoolTrace(m_trace);
    EXPECT_EQ(trace.find("StartDocPrinter"), std::string::npos) << trace;
    EXPECT_EQ(HandlesLeftOpen(trace), 0) << trace;
    std::vector<spool::QueuedJob> jobs;
    ASSERT_TRUE(spool::ListJobs(jobs));
    EXPECT_TRUE(jobs.empty());
    EXPECT_TRUE(std::filesystem::is_empty(m_pages.path()));
}

TEST_F(TestPrintTest, PrintersThatCannotBeOpenedOrHaveNoResolutionEndSilently) {
    // Three printers are installed straight through the spool admin call, with the last field at
    // 0, 1201 and 32767. "No such printer" is never installed.
    ASSERT_TRUE(spool::AddPrinter({"No device mode", "", kDriver, "USB001", 0, 0, 0}));
    // Resolutions no label printer has: the page alone would take gigabytes.
    ASSERT_TRUE(spool::AddPrinter({"Just beyond any print head", "", kDriver, "USB001", 0, 0, 1201}));
    ASSERT_TRUE(spool::AddPrinter({"The largest resolution recorded", "", kDriver, "USB001", 0, 0, 32767}));
    const int descriptors = tgtest::openDescriptorCount();
    for (const char* printer : {"No such printer", "No device mode", "Just beyond any print head",
                                "The largest resolution recorded"}) {
        // SCOPED_TRACE tags any failure inside this iteration with the printer's name.
        SCOPED_TRACE(printer);
        TestPrint::Run(printer);  // no box: the script fails any
    }
    EXPECT_EQ(tgtest::openDescriptorCount(), descriptors);
    // No message at all was shown, not even the confirmation, so every case ended before asking.
    EXPECT_TRUE(m_script.shownMessages().empty());
    EXPECT_EQ(SpoolTrace(m_trace).find("StartDocPrinter"), std::string::npos);
    EXPECT_EQ(HandlesLeftOpen(SpoolTrace(m_trace)), 0);
    EXPECT_TRUE(std::filesystem::is_empty(m_pages.path()));
}

TEST_F(TestPrintTest, JobRefusedAfterTheConfirmationEndsSilentlyAndReleasesEverything) {
    m_spool.AddPrinter("KVT Tagstamper T410", kDriver, "USB001");
    // The spooler cannot number a job: a folder stands where its counter belongs.
    const std::filesystem::path counter = m_spool.path() / "job-counter";
    std::filesystem::remove(counter);
    ASSERT_TRUE(std::filesystem::create_directory(counter));
    ConfirmWith(ui::IDOK);
    const int descriptors = tgtest::openDescriptorCount();
    TestPrint::Run("KVT Tagstamper T410");
    EXPECT_EQ(tgtest::openDescriptorCount(), descriptors) << "a file or socket was left open";
    EXPECT_EQ(m_script.shownMessages().size(), 1u);  // the confirmation only
    const std::string trace = SpoolTrace(m_trace);
    // The document was started under a name ending in job 0, yet nothing was written to it, and
    // every handle was closed again.
    EXPECT_NE(trace.find("StartDocPrinter\tKVT Tagstamper T410\ttestprint job 0"), std::string::npos)
        << trace;
    EXPECT_EQ(trace.find("WritePrinter"), std::string::npos) << trace;
    EXPECT_EQ(HandlesLeftOpen(trace), 0) << trace;
    std::vector<spool::QueuedJob> jobs;
    ASSERT_TRUE(spool::ListJobs(jobs));
    EXPECT_TRUE(jobs.empty());
    EXPECT_TRUE(std::filesystem::is_empty(m_pages.path()));
}

// A printer installed in CUPS: the test print's job goes through the queue
// and the tg410 backend to the printer, at the resolution of the queue's PPD.
TEST_F(TestPrintTest, ThroughACupsQueueTheLabelReachesThePrinter) {
    // The test is skipped, not failed, when no private cupsd can be run; reason() says why.
    tgtest::PrivateCupsd cupsd;
    if (!cupsd.available()) {
        GTEST_SKIP() << cupsd.reason();
    }
    // The test takes an empty answer from addQueue as success.
    ASSERT_EQ(cupsd.addQueue("KVT_Tagstamper_T410", "KVT Tagstamper T410", "tg410:" + m_sim.devicePath()),
              "");
    ConfirmWith(ui::IDOK);
    TestPrint::Run("KVT Tagstamper T410");
    // The page matches the 305 dpi test: 1248 by 720 at scale 1.
    ExpectPrintedLabel(1248, 720, 1);
}

TEST(CupsPrinterSelection, ListsTheQueuesUnderTheirDescriptions) {
    tgtest::PrivateCupsd cupsd;
    if (!cupsd.available()) {
        GTEST_SKIP() << cupsd.reason();
    }
    // Two queues are added. The second has an empty description, so it is expected to be listed
    // under its queue name.
    ASSERT_EQ(cupsd.addQueue("KVT_Tagstamper_T4103", "KVT Tagstamper T4103", "tg410:/dev/usb/lp9"), "");
    ASSERT_EQ(cupsd.addQueue("T410_TCP", "", "tg410://127.0.0.1:9"), "");
    const std::vector<PrinterRow> rows = PrinterListing::List();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].printerName, "KVT Tagstamper T4103");
    EXPECT_EQ(rows[0].connection, "tg410:/dev/usb/lp9");
    EXPECT_EQ(PrinterListing::PortDescription(rows[0].connection), "USB の仮想プリンタ ポート");
    EXPECT_EQ(rows[1].printerName, "T410_TCP");
    EXPECT_EQ(PrinterListing::PortDescription(rows[1].connection), "標準の TCP/IP ポート");
}

}  // namespace
