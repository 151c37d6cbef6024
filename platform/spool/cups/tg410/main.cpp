// SPDX-License-Identifier: Apache-2.0
// tg410: the CUPS backend of the T410 (the port monitor's job on CUPS). It
// delivers each job to the printer named by the device URI (see
// device_uri.h). For the reading documents "Tgq4mon_DllGetStatus" and
// "Tgq4mon_DllGetParam" it waits up to 1 s for the printer's reply and
// returns it in the job's status (see job_reply.h); nothing is left on disk.
// Run without arguments it lists the T410 printers it finds (see
// printer_discovery.h).
//
// A command job that cannot be delivered is cancelled, never re-sent. Any
// other job must be PWG Raster (what the queue's filters make of PDF,
// images and text); the T410 takes nothing else, so anything else fails
// instead of vanishing in the printer as a "completed" job. A failed print
// job is left to the queue's error policy (queues are set up with
// printer-error-policy=abort-job).
#include "device_uri.h"
#include "document_delivery.h"
#include "job_reply.h"
#include "printer_discovery.h"
#include "program_version.h"
#include "reading_document.h"

#include <cups/backend.h>
#include <fcntl.h>
#include <sysexits.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

// Largest document delivered; the printer itself keeps no longer job.
constexpr std::size_t kMaxDocumentSize = 64u << 20;
// A print job goes on as long as the printer keeps taking data. A printer
// that takes nothing for this long (out of labels, cover open, switched off
// while connected) fails the job: far longer than the printer pauses while
// it prints or cuts a label, short enough that the queue reports the
// fault and moves on within half a minute.
constexpr std::chrono::seconds kPrintStallWait{30};
constexpr std::string_view kPwgRasterSync = "RaS2";
// How long the printer may take to reply to a reading document. The client
// watches the job's status until the reply is there or the job has ended, so
// a reply that is late on a busy system still arrives (the file-backed port
// monitor has only its 80 ms inside the caller's pause); a printer that does
// not answer holds its queue this long.
constexpr std::chrono::seconds kReplyWait{1};

bool readDocument(int fd, std::vector<std::uint8_t>& document) {
    std::uint8_t buffer[65536];
    for (;;) {
        const ssize_t count = ::read(fd, buffer, sizeof buffer);
        if (count == 0)
            return true;
        if (count < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        if (document.size() + static_cast<std::size_t>(count) > kMaxDocumentSize)
            return false;
        document.insert(document.end(), buffer, buffer + count);
    }
}

bool isPwgRaster(const std::vector<std::uint8_t>& document) {
    return document.size() >= kPwgRasterSync.size() &&
           std::equal(kPwgRasterSync.begin(), kPwgRasterSync.end(), document.begin());
}

int listPrinters() {
    auto printers = spool::findUsbPrinters("/sys/class/usbmisc");
    if (const char* sockets = std::getenv("TG410_DEVICE_SOCKETS")) {
        const auto more = spool::findDeviceSockets(sockets);
        printers.insert(printers.end(), more.begin(), more.end());
    }
    for (const auto& printer : printers)
        std::printf("%s\n", spool::discoveryLine(printer).c_str());
    return CUPS_BACKEND_OK;
}

}  // namespace

int main(int argc, char** argv) {
    std::signal(SIGPIPE, SIG_IGN);
    if (argc == 1)
        return listPrinters();
    constexpr char kUsage[] =
        "Usage: tg410 job-id user title copies options [file]\n"
        "       tg410 --help | --version\n";
    if (argc == 2 && std::strcmp(argv[1], "--help") == 0) {
        std::fputs(kUsage, stdout);
        return CUPS_BACKEND_OK;
    }
    if (argc == 2 && std::strcmp(argv[1], "--version") == 0) {
        std::printf("tg410 %s\n", tgprogram::kVersion);
        return CUPS_BACKEND_OK;
    }
    // CUPS starts a backend with no arguments or with six or seven.
    if (argc < 6 || argc > 7) {
        std::fputs(kUsage, stderr);
        return EX_USAGE;
    }
    const std::string title = argv[3];
    const bool command = title.starts_with("Tgq4mon_");
    const int failed = command ? CUPS_BACKEND_CANCEL : CUPS_BACKEND_FAILED;
    const char* uri = std::getenv("DEVICE_URI");
    const auto target = spool::targetOfDeviceUri(uri ? uri : argv[0]);
    if (!target) {
        std::fprintf(stderr, "ERROR: the device URI is not tg410:/PATH or tg410://HOST:PORT\n");
        return CUPS_BACKEND_CANCEL;
    }
    const auto started = std::chrono::steady_clock::now();
    std::vector<std::uint8_t> document;
    const int input = argc == 7 ? ::open(argv[6], O_RDONLY | O_CLOEXEC) : STDIN_FILENO;
    if (input < 0 || !readDocument(input, document)) {
        std::fprintf(stderr, "ERROR: cannot read the document\n");
        return failed;
    }
    if (!command && !isPwgRaster(document)) {
        std::fprintf(stderr,
                     "ERROR: the T410 prints PWG Raster only; print the file through the "
                     "queue's filters (without -o raw)\n");
        return CUPS_BACKEND_FAILED;
    }

    spool::DeliveryPlan plan;
    plan.wantReply = spool::isReadingDocument(title);
    plan.writeDeadline = started + (plan.wantReply ? kReplyWait : spool::kWriteWait);
    plan.replyDeadline = started + kReplyWait;
    plan.closeWait = spool::kCloseWait;
    if (!command)
        plan.stallWait = kPrintStallWait;
    const spool::DeliveryOutcome outcome = spool::deliverDocument(*target, document, plan);
    if (outcome.error) {
        std::fprintf(stderr, "ERROR: the printer did not take the document: %s\n",
                     outcome.failure.empty() ? std::strerror(outcome.error) : outcome.failure.c_str());
        return failed;
    }
    if (plan.wantReply && !outcome.reply.empty())
        std::fputs(spool::replyStatusLines(outcome.reply).c_str(), stderr);
    return CUPS_BACKEND_OK;
}
