// SPDX-License-Identifier: Apache-2.0
#include "commands.h"

#include "display_text.h"
#include "printer_apply.h"
#include "progress.h"
#include "record_text.h"
#include "report_line.h"
#include "result_text.h"
#include "rollout_report.h"
#include "settings_records.h"
#include "usage_text.h"
#include "worker_pool.h"

#include <unistd.h>

#include <fstream>
#include <memory>

namespace tgctl {

namespace {

// The longest a rollout waits for one printer: every library call is bounded
// (5 s per wait, 20 s for a network close), and a printer takes six calls at
// most.
constexpr std::chrono::seconds kPrinterWait{300};

// Messages prefixes each message with "tgctl: " and passes the whole text through
// tgtext::displayText before writing it to err. fail returns the status it is given (kExitFailed,
// 2, by default), so callers can write "return messages.fail(...)". Usage errors pass kExitUsage
// (64). readPrinter and fileSettings call it only for the message and drop the status.
class Messages {
public:
    explicit Messages(std::FILE* err) : m_err(err) {}
    int fail(const std::string& message, int status = kExitFailed) const {
        std::fprintf(m_err, "tgctl: %s\n", tgtext::displayText(message).c_str());
        return status;
    }

private:
    std::FILE* m_err;
};

// Printer names in messages go through displayText, the same as every other text that Messages
// writes.
std::string printerName(const tgclient::TextTarget& target) {
    return tgtext::displayText(target.text());
}

// One line per changed element, "name: from -> to". formatValue shows each value in the element's
// own form.
void printChanges(std::FILE* out, const PrinterReport& report) {
    for (const auto& difference : report.changed) {
        std::fprintf(out, "%s: %s -> %s\n", std::string(difference.element->name).c_str(),
                     tgclient::formatValue(*difference.element, difference.from).c_str(),
                     tgclient::formatValue(*difference.element, difference.to).c_str());
    }
}

// The changes are printed before the result, even on failure, so the user sees what was attempted.
// A read failure leaves changed empty, so nothing is listed then. A failure goes to err with exit
// 2. Verified, Unchanged and WouldChange all print "target: result: message" on out and exit 0.
int finishApply(const PrinterReport& report, std::FILE* out, const Messages& messages) {
    if (report.result == ApplyResult::Failed) {
        printChanges(out, report);
        return messages.fail(report.target + ": " + report.message);
    }
    printChanges(out, report);
    std::fprintf(out, "%s: %s: %s\n", tgtext::displayText(report.target).c_str(), resultName(report.result),
                 report.message.c_str());
    return kExitOk;
}

// Binds only the status entry point and reads the first target, relying on the checked command
// line to hold at least one. A nonzero status word is shown only as a number; for example, word 3
// prints "status=3" and then "not ready: the printer reports condition 3".
int status(const Invocation& invocation, std::FILE* out, const Messages& messages) {
    const tgclient::LinkBinding link(tgclient::kGetPrinterStatus);
    if (!link.ok()) {
        return messages.fail(link.error());
    }
    const PrinterTarget target = invocation.targets[0].get();
    std::int32_t word = 0;
    std::int32_t systemError = 0;
    if (const auto code = link.functions().getPrinterStatus(&target, &word, &systemError); code != TG_OK) {
        return messages.fail(printerName(invocation.targets[0]) +
                             ": the status read failed: " + tgclient::failureText(code, systemError));
    }
    const std::string meaning =
        word == 0 ? "ready" : "not ready: the printer reports condition " + std::to_string(word);
    std::fprintf(out, "status=%d\n%s\n", word, meaning.c_str());
    return kExitOk;
}

// Reads the printer's records; a message and false when the read fails.
bool readPrinter(const tgclient::LinkFunctions& link, const tgclient::TextTarget& target,
                 tgclient::PrinterRecords& records, const Messages& messages) {
    // The library's code and system error are turned into text by failureText. The caller returns
    // kExitFailed without printing anything more.
    std::int32_t systemError = 0;
    const PrinterTarget printer = target.get();
    if (const auto code = tgclient::readRecords(link, printer, records, systemError); code != TG_OK) {
        messages.fail(printerName(target) + ": the read failed: " + tgclient::failureText(code, systemError));
        return false;
    }
    return true;
}

// An empty names list means every element, because recordLines and recordJson fall back to the
// whole table. --json picks the JSON object instead of name=value lines.
int get(const Invocation& invocation, std::FILE* out, const Messages& messages) {
    const tgclient::LinkBinding link(tgclient::kGetPrinterParam);
    if (!link.ok()) {
        return messages.fail(link.error());
    }
    tgclient::PrinterRecords records;
    if (!readPrinter(link.functions(), invocation.targets[0], records, messages)) {
        return kExitFailed;
    }
    const std::string text =
        invocation.json ? recordJson(records, invocation.names) : recordLines(records, invocation.names);
    std::fputs(text.c_str(), out);
    return kExitOk;
}

// The wanted settings start from the records just read and overwrite only the assigned elements,
// so every other element keeps the printer's value. The values were range-checked when the command
// line was parsed. check is false, so the write is actually sent.
int set(const Invocation& invocation, std::FILE* out, const Messages& messages) {
    const tgclient::LinkBinding link(tgclient::kWriteExports);
    if (!link.ok()) {
        return messages.fail(link.error());
    }
    const auto wanted = [&invocation](const tgclient::PrinterRecords& current) {
        tgclient::PrinterRecords records = current;
        for (const Assignment& assignment : invocation.assignments) {
            records.setValue(assignment.element->record, assignment.element->index, assignment.value);
        }
        return records;
    };
    return finishApply(applyToPrinter(link.functions(), invocation.targets[0], wanted, false), out, messages);
}

// The read comes before the file is touched, so a failed read never creates or truncates the file.
// A write error is reported with the file name in front.
int save(const Invocation& invocation, std::FILE* out, const Messages& messages) {
    const tgclient::LinkBinding link(tgclient::kGetPrinterParam);
    if (!link.ok()) {
        return messages.fail(link.error());
    }
    tgclient::PrinterRecords records;
    if (!readPrinter(link.functions(), invocation.targets[0], records, messages)) {
        return kExitFailed;
    }
    if (const std::string error = writeSettingsFile(invocation.file, records); !error.empty()) {
        return messages.fail(invocation.file + ": " + error);
    }
    std::fprintf(out, "%s: saved to %s\n", printerName(invocation.targets[0]).c_str(),
                 tgtext::displayText(invocation.file).c_str());
    return kExitOk;
}

// The settings of the command's file; a message when it cannot be used.
std::optional<tgclient::PrinterRecords> fileSettings(const Invocation& invocation, const Messages& messages) {
    // On failure the message is printed here and the empty optional is returned. The caller then
    // returns kExitFailed without printing anything more.
    FileRead read = readSettingsFile(invocation.file);
    if (!read.records) {
        messages.fail(invocation.file + ": " + read.error);
    }
    return read.records;
}

// The file is read before the library is bound, so a bad file is reported even when the library is
// missing.
int load(const Invocation& invocation, std::FILE* out, const Messages& messages) {
    const auto settings = fileSettings(invocation, messages);
    if (!settings) {
        return kExitFailed;
    }
    const tgclient::LinkBinding link(tgclient::kWriteExports);
    if (!link.ok()) {
        return messages.fail(link.error());
    }
    // Unlike a rollout, load ignores the current records and sends the file's records whole,
    // ipAddress included. Capturing settings by reference is fine because applyToPrinter calls the
    // lambda before load returns.
    const auto wanted = [&settings](const tgclient::PrinterRecords&) {
        return *settings;
    };
    return finishApply(applyToPrinter(link.functions(), invocation.targets[0], wanted, false), out, messages);
}

int diff(const Invocation& invocation, std::FILE* out, const Messages& messages) {
    const auto settings = fileSettings(invocation, messages);
    if (!settings) {
        return kExitFailed;
    }
    const tgclient::LinkBinding link(tgclient::kGetPrinterParam);
    if (!link.ok()) {
        return messages.fail(link.error());
    }
    tgclient::PrinterRecords printer;
    if (!readPrinter(link.functions(), invocation.targets[0], printer, messages)) {
        return kExitFailed;
    }
    // The file is the first argument, so "from" is the file's value and "to" is the printer's. A
    // file that says 3 where the printer says 5 prints "name: file 3, printer 5".
    const auto differences = tgclient::differingElements(*settings, printer);
    for (const auto& difference : differences) {
        std::fprintf(out, "%s: file %s, printer %s\n", std::string(difference.element->name).c_str(),
                     tgclient::formatValue(*difference.element, difference.from).c_str(),
                     tgclient::formatValue(*difference.element, difference.to).c_str());
    }
    // Like diff(1): exit 1 when anything differs and 0 when nothing does. Read and file errors
    // return 2 earlier.
    return differences.empty() ? kExitOk : kExitDiffers;
}

// Sends only a reset. No settings are read or written.
int reset(const Invocation& invocation, std::FILE* out, const Messages& messages) {
    const tgclient::LinkBinding link(tgclient::kResetPrinter);
    if (!link.ok()) {
        return messages.fail(link.error());
    }
    const PrinterTarget target = invocation.targets[0].get();
    std::int32_t systemError = 0;
    if (const auto code = link.functions().resetPrinter(&target, &systemError); code != TG_OK) {
        return messages.fail(printerName(invocation.targets[0]) +
                             ": the reset failed: " + tgclient::failureText(code, systemError));
    }
    std::fprintf(out, "%s: reset\n", printerName(invocation.targets[0]).c_str());
    return kExitOk;
}

unsigned processorCount() {
    // sysconf returns -1 when the count is unknown, and that gives one job. A count above kMaxJobs
    // is clamped, so 512 online cores give 256 jobs.
    const long count = ::sysconf(_SC_NPROCESSORS_ONLN);
    return count < 1 ? 1u : static_cast<unsigned>(std::min<long>(count, kMaxJobs));
}

// A rollout brings each printer to the file's settings except its own
// ipAddress: one address cannot be right for several printers.
tgclient::PrinterRecords rolloutGoal(const tgclient::PrinterRecords& file,
                                     const tgclient::PrinterRecords& current) {
    // Starts from the file's records and takes only the address record's ipAddress element from
    // what the printer holds now. Every other element, ipAddress's own record included, comes from
    // the file.
    tgclient::PrinterRecords goal = file;
    goal.address[TG_ipAddress] = current.address[TG_ipAddress];
    return goal;
}

std::vector<PrinterReport> rolloutReports(const Invocation& invocation,
                                          const tgclient::PrinterRecords& settings, Progress& progress) {
    const auto& targets = invocation.targets;
    // The vector is sized up front so done can fill any slot by index, in whatever order the
    // workers finish.
    std::vector<PrinterReport> reports(targets.size());
    // WorkerSetup builds a Job that holds its own LinkBinding through a shared_ptr, so the binding
    // lives as long as the job. The job sends its report back only as the text of reportLine, and
    // done parses that text again.
    const WorkerSetup setup = [&]() -> Job {
        auto link = std::make_shared<tgclient::LinkBinding>(tgclient::kWriteExports);
        return [&, link](std::size_t index) {
            const auto goal = [&settings](const tgclient::PrinterRecords& current) {
                return rolloutGoal(settings, current);
            };
            return reportLine(applyToPrinter(link->functions(), targets[index], goal, invocation.check));
        };
    };
    // A missing line (the worker ended or timed out) or one that parseReportLine rejects becomes a
    // Failed report. The target is set here from targets[index], because the report line does not
    // carry it.
    const JobDone done = [&](std::size_t index, const std::optional<std::string>& line) {
        std::optional<PrinterReport> report;
        if (line) {
            report = parseReportLine(*line);
        }
        reports[index] =
            report ? std::move(*report)
                   : PrinterReport{{}, ApplyResult::Failed, "the worker ended without a report", {}};
        reports[index].target = targets[index].text();
        progress.printerDone(reports[index]);
    };
    // --jobs 0 means one job per online core, at most kMaxJobs.
    const unsigned jobs = invocation.jobs != 0 ? invocation.jobs : processorCount();
    // kPrinterWait, 300 s, bounds how long one printer may take.
    runInWorkers(targets.size(), jobs, setup, done, kPrinterWait);
    return reports;
}

// The file is read first, and a trial binding in its own scope reports a missing library once.
// Without it, every printer would fail with the same message. The trial binding is released before
// the workers start.
int rollout(const Invocation& invocation, std::FILE* out, std::FILE* err, const Messages& messages) {
    const auto settings = fileSettings(invocation, messages);
    if (!settings) {
        return kExitFailed;
    }
    {
        // Each worker binds the library for itself; a missing one is said once.
        const tgclient::LinkBinding link(tgclient::kWriteExports);
        if (!link.ok()) {
            return messages.fail(link.error());
        }
    }
    // The bar is used only when err is a terminal; otherwise each printer gets one plain line.
    Progress progress(err, invocation.targets.size(), ::isatty(::fileno(err)) == 1, invocation.check);
    const std::vector<PrinterReport> reports = rolloutReports(invocation, *settings, progress);
    progress.finish();
    // The summary goes to out after progress.finish has ended the bar's line on err.
    std::fputs(tgtext::displayText(summaryTable(reports, invocation.check)).c_str(), out);
    if (!invocation.report.empty()) {
        // If the file cannot be opened, the stream is already failed, so the flush check below
        // also catches that case. A report that cannot be written gives exit 2 even when every
        // printer succeeded.
        std::ofstream report(invocation.report, std::ios::binary | std::ios::trunc);
        report << jsonReport(invocation.file, invocation.check, reports);
        if (!report.flush()) {
            return messages.fail(invocation.report + ": the report cannot be written");
        }
    }
    // The exit status is 2 when countResults counts any failed printer, and 0 otherwise.
    return countResults(reports).failed == 0 ? kExitOk : kExitFailed;
}

}  // namespace

// The switch covers every Command. The final return is reached only for a value outside the enum.
int runCommand(const Invocation& invocation, std::FILE* out, std::FILE* err) {
    const Messages messages(err);
    switch (invocation.command) {
        case Command::Help:
            std::fputs(helpText().c_str(), out);
            return kExitOk;
        case Command::Version:
            std::fputs(versionText().c_str(), out);
            return kExitOk;
        case Command::Status:
            return status(invocation, out, messages);
        case Command::Get:
            return get(invocation, out, messages);
        case Command::Set:
            return set(invocation, out, messages);
        case Command::Save:
            return save(invocation, out, messages);
        case Command::Load:
            return load(invocation, out, messages);
        case Command::Diff:
            return diff(invocation, out, messages);
        case Command::Reset:
            return reset(invocation, out, messages);
        case Command::Rollout:
            return rollout(invocation, out, err, messages);
    }
    return kExitUsage;
}

// A parse error gets the hint to run --help and exits 64 before any command runs.
int runTgctl(const std::vector<std::string>& arguments, std::FILE* out, std::FILE* err) {
    const ParseResult parsed = parseCommandLine(arguments);
    if (!parsed.invocation) {
        return Messages(err).fail(parsed.error + "\nTry 'tgctl --help'.", kExitUsage);
    }
    return runCommand(*parsed.invocation, out, err);
}

}  // namespace tgctl
