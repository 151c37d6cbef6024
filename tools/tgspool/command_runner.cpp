// SPDX-License-Identifier: Apache-2.0
#include "command_runner.h"

#include "display_text.h"
#include "spool/spooler.h"

#include <cerrno>
#include <cstdio>
#include <system_error>

namespace tgspool {
namespace {

// Runs the name through displayText and then wraps it in single quotes, so the reader sees where
// the name starts and ends; an empty name prints as ''.
std::string quoted(std::string_view name) {
    std::string text = "'";
    text += tgtext::displayText(name);
    text += '\'';
    return text;
}

// The 11-byte buffer holds "0x", eight hex digits and the terminating NUL; for example, 32 prints
// as 0x00000020.
std::string hexWord(std::uint32_t word) {
    char text[11];
    std::snprintf(text, sizeof text, "0x%08X", word);
    return text;
}

// Writes a single line to err and returns 1, which is the exit status runCommand gives for a
// refusal, so each caller can return the result directly.
int refused(std::ostream& err, const std::string& what, const std::string& reason) {
    err << "tgspool: cannot " << what << ": " << reason << "\n";
    return 1;
}

// What is wrong with a file of the spool root that the spooler would not
// read, or nothing for another error.
std::string entryProblem(int error) {
    // An empty result tells callers to fall back to the generic system message for the error.
    switch (error) {
        case ENXIO:
            return "not a regular file";
        case EFBIG:
            return "larger than any spool entry";
        case EBADMSG:
            return "damaged";
        default:
            return {};
    }
}

// Reads lastError again, so the caller must not make any spooler call between the failed operation
// and this call. An error with no entry wording gets the generic_category text; for example,
// EACCES gives "Permission denied".
std::string systemReason() {
    const int error = spool::lastError();
    const std::string problem = entryProblem(error);
    if (!problem.empty())
        return "its file in the spool root is " + problem;
    return std::generic_category().message(error);
}

// The error is read only after AddPort has failed. EINVAL is taken to mean the target string did
// not parse, so the message quotes the target rather than the name.
int addPort(const AddPort& command, std::ostream& err) {
    const auto& port = command.port;
    if (spool::AddPort(port))
        return 0;
    const std::string what = "add port " + quoted(port.name);
    switch (spool::lastError()) {
        case EEXIST:
            return refused(err, what, "a port of that name is installed already");
        case EFBIG:
            return refused(err, what, "the name, description and target are too long to store");
        case EINVAL:
            return refused(err, what,
                           "target " + quoted(port.target) +
                               " is not device:PATH, tcp:HOST:PORT, unix:PATH or file:PATH");
        default:
            return refused(err, what, systemReason());
    }
}

// ENOENT refers to the port the printer names, not to the printer itself, so the message quotes
// portName.
int addPrinter(const AddPrinter& command, std::ostream& err) {
    const auto& printer = command.printer;
    if (spool::AddPrinter(printer))
        return 0;
    const std::string what = "add printer " + quoted(printer.name);
    switch (spool::lastError()) {
        case EEXIST:
            return refused(err, what, "a printer of that name is installed already");
        case ENOENT:
            return refused(err, what, "no port " + quoted(printer.portName) + " is installed");
        case EFBIG:
            return refused(err, what, "the names are too long to store");
        default:
            return refused(err, what, systemReason());
    }
}

// Only ENOENT gets its own wording here; every other error goes through systemReason.
int removePrinter(const RemovePrinter& command, std::ostream& err) {
    if (spool::DeletePrinter(command.name))
        return 0;
    const std::string what = "remove printer " + quoted(command.name);
    if (spool::lastError() == ENOENT)
        return refused(err, what, "no printer of that name is installed");
    return refused(err, what, systemReason());
}

int removePort(const RemovePort& command, std::ostream& err) {
    if (spool::DeletePort(command.name))
        return 0;
    const std::string what = "remove port " + quoted(command.name);
    // EBUSY means some installed printer still names this port, so printers must be removed before
    // their port.
    switch (spool::lastError()) {
        case ENOENT:
            return refused(err, what, "no port of that name is installed");
        case EBUSY:
            return refused(err, what, "a printer uses it; remove the printer first");
        default:
            return refused(err, what, systemReason());
    }
}

// All three listings append to the same skipped vector. The || chain stops at the first listing
// that fails, and a failure returns 1 before anything is written to out.
int list(std::ostream& out, std::ostream& err) {
    std::vector<spool::PortDefinition> ports;
    std::vector<spool::PrinterDefinition> printers;
    std::vector<spool::QueuedJob> jobs;
    std::vector<spool::RefusedEntry> skipped;
    if (!spool::ListPorts(ports, &skipped) || !spool::ListPrinters(printers, &skipped) ||
        !spool::ListJobs(jobs, &skipped)) {
        return refused(err, "list the spooler", systemReason());
    }
    // Skipped entries are reported on err, ahead of the listing, so out holds only the listing
    // itself.
    for (const auto& entry : skipped) {
        const std::string problem = entryProblem(entry.error);
        err << "tgspool: skipped " << tgtext::displayText(entry.file) << ": "
            << (problem.empty() ? std::generic_category().message(entry.error) : problem) << "\n";
    }
    out << "Ports:\n";
    for (const auto& port : ports) {
        out << "  " << quoted(port.name) << "\n"
            << "    description: " << quoted(port.description) << "\n"
            << "    target: " << quoted(port.target) << "\n";
    }
    out << "Printers:\n";
    for (const auto& printer : printers) {
        // The attributes word is always shown in full hex; the bidirectional flag only adds a note
        // after it.
        const bool bidi = printer.attributes & spool::PRINTER_ATTRIBUTE_ENABLE_BIDI;
        out << "  " << quoted(printer.name) << "\n"
            << "    driver: " << quoted(printer.driverName) << "\n"
            << "    port: " << quoted(printer.portName) << "\n"
            << "    server: " << quoted(printer.serverName) << "\n"
            << "    attributes: " << hexWord(printer.attributes) << (bidi ? " (bidirectional)" : "") << "\n"
            << "    status: " << hexWord(printer.status) << "\n"
            << "    resolution: " << printer.yResolution << " dpi\n";
    }
    out << "Jobs:\n";
    // Each job takes one line with its id, quoted printer, quoted document, and state; the state
    // is escaped but not quoted.
    for (const auto& job : jobs) {
        out << "  " << job.jobId << " " << quoted(job.printerName) << " " << quoted(job.documentName) << " "
            << tgtext::displayText(job.state) << "\n";
    }
    return 0;
}

}  // namespace

// After the five checks, ShowUsage is the only alternative left, so it falls through to printing
// kUsage with status 0.
int runCommand(const Command& command, std::ostream& out, std::ostream& err) {
    if (const auto* c = std::get_if<AddPort>(&command))
        return addPort(*c, err);
    if (const auto* c = std::get_if<AddPrinter>(&command))
        return addPrinter(*c, err);
    if (const auto* c = std::get_if<RemovePrinter>(&command))
        return removePrinter(*c, err);
    if (const auto* c = std::get_if<RemovePort>(&command))
        return removePort(*c, err);
    if (std::holds_alternative<List>(command))
        return list(out, err);
    out << kUsage;
    return 0;
}

}  // namespace tgspool
