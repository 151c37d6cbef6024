// SPDX-License-Identifier: Apache-2.0
// Printing to a T410 queue as any application does: `lp FILE` through a
// private cupsd, the system's CUPS filters, the tg410 backend and the
// printer simulator (which saves each page it prints as a PNG file); and
// the jobs the printer does not take, long jobs to a printer that reads
// slowly, and a printer that stops reading.
#include "cups_server.h"
#include "private_cupsd.h"
#include "program_run.h"
#include "sim_process.h"
#include "temporary_directory.h"

#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <thread>

namespace {

namespace fs = std::filesystem;
using tgtest::PrivateCupsd;
using tgtest::SimProcess;

constexpr auto kJobWait = std::chrono::seconds(120);
constexpr int kCompleted = 9;
constexpr int kAborted = 8;
// The default 104 x 60 mm label at the T410's 305 dpi: 1248.8 x 720.5 dots.
constexpr int kLabelWidthDots = 1249;
constexpr int kLabelHeightDots = 720;

class CupsPrintingTest : public testing::Test {
protected:
    static void SetUpTestSuite() { s_cupsd = new PrivateCupsd(); }
    static void TearDownTestSuite() {
        delete s_cupsd;
        s_cupsd = nullptr;
    }

    void SetUp() override {
        if (!s_cupsd->available())
            GTEST_SKIP() << s_cupsd->reason();
        m_folder = s_cupsd->folder() / ("test-" + std::to_string(++s_test));
        fs::create_directories(m_folder);
    }

    std::string addQueue(const std::string& deviceUri) {
        const std::string queue = "print" + std::to_string(s_test);
        const std::string error = s_cupsd->addQueue(queue, "T410 " + queue, deviceUri);
        EXPECT_EQ(error, "") << error;
        return queue;
    }

    // Submits with lp; returns the job id, 0 when lp failed.
    std::uint32_t submit(const std::string& queue, const fs::path& file,
                         const std::vector<std::string>& options) {
        std::vector<std::string> arguments{"-h", s_cupsd->socketPath(), "-d", queue};
        arguments.insert(arguments.end(), options.begin(), options.end());
        arguments.push_back(file.string());
        const tgtest::ProgramRun run = tgtest::runProgram("/usr/bin/lp", arguments, m_folder);
        const std::string marker = "request id is " + queue + "-";
        const std::size_t at = run.out.find(marker);
        EXPECT_NE(at, std::string::npos) << run.out << run.err;
        return at == std::string::npos
                   ? 0
                   : static_cast<std::uint32_t>(std::stoul(run.out.substr(at + marker.size())));
    }

    // The job's state once it has ended (bounded wait), 0 when it did not.
    static int endState(std::uint32_t jobId) {
        const auto deadline = std::chrono::steady_clock::now() + kJobWait;
        spool::JobStatus status;
        while (std::chrono::steady_clock::now() < deadline) {
            if (spool::jobStatus(jobId, status) == 0 && status.ended)
                return status.state;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return 0;
    }

    // The first page of the printer's next job, once the file is there.
    static fs::path printedPage(const fs::path& pages, int job) {
        const fs::path page = pages / ("job-" + std::to_string(job) + "-page-1.png");
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!fs::exists(page) && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        return page;
    }

    static PrivateCupsd* s_cupsd;
    static int s_test;
    fs::path m_folder;
};

PrivateCupsd* CupsPrintingTest::s_cupsd = nullptr;
int CupsPrintingTest::s_test = 0;

// The panel's test label (bar codes drawn by zint) as the files an
// application prints: a PNG at the printer's resolution, a PDF page of the
// default label size, and a line of text.
struct LabelFiles {
    fs::path png;
    fs::path pdf;
    fs::path text;
};

LabelFiles writeLabelFiles(const fs::path& folder) {
    QImage label(QString::fromUtf8(TG_TEST_LABEL_BMP));
    EXPECT_FALSE(label.isNull()) << TG_TEST_LABEL_BMP;
    constexpr int kDotsPerMetre = 12008;  // 305 dpi
    label.setDotsPerMeterX(kDotsPerMetre);
    label.setDotsPerMeterY(kDotsPerMetre);
    LabelFiles files{folder / "label.png", folder / "label.pdf", folder / "label.txt"};
    EXPECT_TRUE(label.save(QString::fromStdString(files.png.string()), "PNG"));
    {
        QPdfWriter pdf(QString::fromStdString(files.pdf.string()));
        pdf.setPageSize(QPageSize(QSizeF(104, 60), QPageSize::Millimeter));
        pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
        pdf.setResolution(305);
        QPainter painter(&pdf);
        painter.drawImage(QPoint(0, 0), label);
    }
    std::ofstream(files.text) << "KVT Tagstamper T410\n";
    return files;
}

std::string scannedCodes(const fs::path& png, const fs::path& scratch) {
    return tgtest::runProgram("/usr/bin/zbarimg", {"--quiet", png.string()}, scratch,
                              std::chrono::seconds(30))
        .out;
}

TEST_F(CupsPrintingTest, DocumentsOfEveryKindPrintAsLabelsAndTheirCodesScan) {
    if (!fs::exists("/usr/lib/cups/filter/pdftopdf"))
        GTEST_SKIP() << "the CUPS filters are not installed (Debian package cups-filters)";
    const fs::path pages = m_folder / "pages";
    fs::create_directories(pages);
    SimProcess sim({"--device", "unix:" + (m_folder / "sim.sock").string(), "--print-dir", pages.string()});
    const std::string queue = addQueue("tg410:" + sim.devicePath());
    const LabelFiles files = writeLabelFiles(m_folder);

    struct Case {
        fs::path file;
        bool hasCodes;
    };
    int job = 0;
    for (const Case& document : {Case{files.png, true}, Case{files.pdf, true}, Case{files.text, false}}) {
        SCOPED_TRACE(document.file.filename().string());
        const std::uint32_t jobId = submit(queue, document.file, {});
        ASSERT_NE(jobId, 0u);
        ASSERT_EQ(endState(jobId), kCompleted) << s_cupsd->errorLog();
        const fs::path page = printedPage(pages, ++job);
        ASSERT_TRUE(fs::exists(page)) << s_cupsd->errorLog();
        const QImage printed(QString::fromStdString(page.string()));
        EXPECT_EQ(printed.width(), kLabelWidthDots);
        EXPECT_EQ(printed.height(), kLabelHeightDots);
        if (document.hasCodes) {
            const std::string codes = scannedCodes(page, m_folder);
            EXPECT_NE(codes.find("CODE-128:12345678901234567890"), std::string::npos) << codes;
            EXPECT_NE(codes.find("CODE-39:ABCDEF"), std::string::npos) << codes;
        }
    }
}

TEST_F(CupsPrintingTest, AJobThePrinterDoesNotTakeEndsAsAnError) {
    SimProcess sim({"--device", "unix:" + (m_folder / "sim.sock").string()});
    const std::string working = addQueue("tg410:" + sim.devicePath());
    const std::string missing = addQueue("tg410:" + (m_folder / "no-printer.sock").string());
    const fs::path text = m_folder / "note.txt";
    std::ofstream(text) << "not a raster\n";
    const fs::path raster = m_folder / "raster.pwg";
    std::ofstream(raster) << "RaS2";

    struct Case {
        const char* what;
        std::string queue;
        fs::path file;
    };
    for (const Case& job : {Case{"raw text, which the printer cannot print", working, text},
                            Case{"a printer that is not there", missing, raster}}) {
        SCOPED_TRACE(job.what);
        const std::uint32_t jobId = submit(job.queue, job.file, {"-o", "raw"});
        ASSERT_NE(jobId, 0u);
        EXPECT_EQ(endState(jobId), kAborted);
    }
}

// A printer on a Unix socket that takes `pace` bytes a tenth of a second,
// or stops taking anything after `stopAfter` bytes until released.
class SlowPrinter {
public:
    SlowPrinter(const fs::path& path, std::size_t pace, std::size_t stopAfter)
        : m_pace(pace), m_stopAfter(stopAfter) {
        m_listener = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        path.string().copy(address.sun_path, sizeof address.sun_path - 1);
        EXPECT_EQ(::bind(m_listener, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
        EXPECT_EQ(::listen(m_listener, 1), 0);
        m_thread = std::thread([this] { serve(); });
    }
    ~SlowPrinter() {
        release();
        ::shutdown(m_listener, SHUT_RDWR);
        m_thread.join();
        ::close(m_listener);
    }
    void release() {
        std::lock_guard lock(m_mutex);
        m_released = true;
        m_changed.notify_all();
    }
    // Waits (bounded) until the printer has stopped reading.
    void waitUntilDone() {
        std::unique_lock lock(m_mutex);
        m_changed.wait_for(lock, kJobWait, [this] { return m_done; });
    }
    std::size_t received() const { return m_received; }
    bool closedByPeer() const { return m_closedByPeer; }

private:
    void serve() {
        const int connection = ::accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC);
        if (connection < 0)
            return;
        char buffer[65536];
        for (;;) {
            if (m_received >= m_stopAfter) {
                std::unique_lock lock(m_mutex);
                m_changed.wait_for(lock, kJobWait, [this] { return m_released; });
                break;
            }
            const ssize_t count = ::recv(connection, buffer, std::min(sizeof buffer, m_pace), 0);
            if (count <= 0) {
                m_closedByPeer = count == 0;
                break;
            }
            m_received += static_cast<std::size_t>(count);
            std::this_thread::sleep_for(std::chrono::milliseconds(100));  // the printer's pace
        }
        ::close(connection);
        std::lock_guard lock(m_mutex);
        m_done = true;
        m_changed.notify_all();
    }

    const std::size_t m_pace;
    const std::size_t m_stopAfter;
    int m_listener = -1;
    std::atomic<std::size_t> m_received{0};
    std::atomic<bool> m_closedByPeer{false};
    std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_released = false;
    bool m_done = false;
    std::thread m_thread;
};

fs::path rasterOfSize(const fs::path& folder, std::size_t size) {
    const fs::path file = folder / "long.pwg";
    std::string bytes(size, '\x55');
    std::memcpy(bytes.data(), "RaS2", 4);
    std::ofstream(file, std::ios::binary) << bytes;
    return file;
}

// 3 MB at 24 KiB a tenth of a second take 12.8 s of reading: the job
// outlasts any fixed limit of 10 s and is delivered whole, as long as the
// printer keeps reading.
TEST_F(CupsPrintingTest, ALongJobToASlowPrinterIsDeliveredWhole) {
    constexpr std::size_t kJobSize = 3u << 20;
    SlowPrinter printer(m_folder / "slow.sock", 24u << 10, kJobSize + 1);
    const std::string queue = addQueue("tg410:" + (m_folder / "slow.sock").string());
    const std::uint32_t jobId = submit(queue, rasterOfSize(m_folder, kJobSize), {"-o", "raw"});
    ASSERT_NE(jobId, 0u);
    EXPECT_EQ(endState(jobId), kCompleted) << s_cupsd->errorLog();
    printer.waitUntilDone();
    EXPECT_EQ(printer.received(), kJobSize);
    EXPECT_TRUE(printer.closedByPeer());
}

// The backend gives up on a printer that takes nothing for 30 s.
TEST_F(CupsPrintingTest, APrinterThatStopsTakingDataFailsTheJob) {
    constexpr std::size_t kJobSize = 3u << 20;
    SlowPrinter printer(m_folder / "stuck.sock", 64u << 10, 256u << 10);
    const std::string queue = addQueue("tg410:" + (m_folder / "stuck.sock").string());
    const std::uint32_t jobId = submit(queue, rasterOfSize(m_folder, kJobSize), {"-o", "raw"});
    ASSERT_NE(jobId, 0u);
    EXPECT_EQ(endState(jobId), kAborted);
    EXPECT_LT(printer.received(), kJobSize);
}

}  // namespace
