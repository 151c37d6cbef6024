// SPDX-License-Identifier: Apache-2.0
#include "progress.h"

#include "display_text.h"

namespace tgctl {

namespace {

// The bar is always 30 characters wide between the brackets, whatever the total.
constexpr std::size_t kBarWidth = 30;

}  // namespace

Progress::Progress(std::FILE* out, std::size_t total, bool terminal, bool check)
    : m_out(out), m_total(total), m_terminal(terminal), m_check(check) {
    // On a terminal the empty bar is drawn at once, so it shows before the first printer finishes.
    if (m_terminal) {
        std::fputs(bar(0, m_total, m_counts, m_check).c_str(), m_out);
        std::fflush(m_out);
    }
}

std::string Progress::bar(std::size_t done, std::size_t total, const ResultCounts& counts, bool check) {
    // Integer division: 5 of 20 gives 5*30/20 = 7 '#' and 23 '-'. A total of 0 gives a full bar
    // and avoids dividing by zero.
    const std::size_t filled = total == 0 ? kBarWidth : done * kBarWidth / total;
    return '[' + std::string(filled, '#') + std::string(kBarWidth - filled, '-') + "] " +
           std::to_string(done) + '/' + std::to_string(total) + "  " + counts.text(check);
}

void Progress::printerDone(const PrinterReport& report) {
    m_counts.add(report.result);
    if (m_terminal) {
        // \r goes back to the start of the line and \033[K clears what is left of it, so a shorter
        // redraw leaves no old characters behind.
        std::fprintf(m_out, "\r%s\033[K", bar(m_counts.total(), m_total, m_counts, m_check).c_str());
    } else {
        std::fprintf(m_out, "%s: %s: %s\n", tgtext::displayText(report.target).c_str(),
                     resultName(report.result), report.message.c_str());
    }
    std::fflush(m_out);
}

void Progress::finish() {
    // Only the bar needs a closing newline, because plain lines already end with one.
    if (m_terminal) {
        std::fputc('\n', m_out);
        std::fflush(m_out);
    }
}

}  // namespace tgctl
