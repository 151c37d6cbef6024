// SPDX-License-Identifier: Apache-2.0
// tg410: the CUPS backend of the T410 (the port monitor's job on CUPS). It
// delivers each job to the printer named by the device URI (see
// device_uri.h) and, for the reading documents "Tgq4mon_DllGetStatus" and
// "Tgq4mon_DllGetParam", waits up to 80 ms for the printer's reply and leaves
// it as the job's reply file for the job's user (see reply_file.h).
//
// CUPS runs a backend as root when its file has mode 0700, which the reply
// files need. A command job that cannot be delivered is cancelled, never
// re-sent; for other jobs the queue's error policy decides (queues are set
// up with printer-error-policy=abort-job).
#include "device_uri.h"
#include "document_delivery.h"
#include "port_monitor.h"
#include "program_version.h"
#include "reading_document.h"
#include "reply_file.h"

#include <cups/backend.h>
#include <fcntl.h>
#include <pwd.h>
#include <sysexits.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

// Largest document delivered; the test label raster is far smaller.
constexpr std::size_t kMaxDocumentSize = 64u << 20;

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

}  // namespace

int main(int argc, char** argv) {
    std::signal(SIGPIPE, SIG_IGN);
    if (argc == 1) {
        std::puts("direct tg410 \"Unknown\" \"KVT Tagstamper T410 (tg410)\"");
        return CUPS_BACKEND_OK;
    }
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

    spool::DeliveryPlan plan;
    plan.wantReply = spool::isReadingDocument(title);
    plan.writeDeadline = started + (plan.wantReply ? spool::kReplyWait : spool::kWriteWait);
    plan.replyDeadline = started + spool::kReplyWait;
    plan.closeWait = spool::kReplyWait;
    const spool::DeliveryOutcome outcome = spool::deliverDocument(*target, document, plan);
    if (outcome.error) {
        std::fprintf(stderr, "ERROR: the printer did not take the document: %s\n",
                     std::strerror(outcome.error));
        return failed;
    }
    if (plan.wantReply && !outcome.reply.empty()) {
        const passwd* user = ::getpwnam(argv[2]);
        const int error = user ? spool::leaveReply(static_cast<std::uint32_t>(std::atoi(argv[1])),
                                                   outcome.reply, user->pw_uid, user->pw_gid)
                               : ENOENT;
        if (error)
            std::fprintf(stderr, "ERROR: cannot leave the reply: %s\n", std::strerror(error));
    }
    return CUPS_BACKEND_OK;
}
