// SPDX-License-Identifier: Apache-2.0
// Installing and removing ports and printers in the spool root.
#include "spool/admin.h"

#include "call_trace.h"
#include "last_error.h"
#include "port_target.h"
#include "spool_store.h"

#include <cerrno>

namespace spool {
namespace {

// Every admin call is traced with its result, and a failure is also stored as the last error.
// Callers see only the bool.
bool finishAdminCall(std::string_view call, std::string_view name, int error) {
    traceCall(call, name, "", error);
    if (error)
        setLastError(error);
    return error == 0;
}

// The root is taken from the environment on each call, so no store outlives a call.
SpoolStore storeFromEnvironment() {
    return SpoolStore(SpoolRoot::fromEnvironment());
}

}  // namespace

bool AddPort(const PortDefinition& port) {
    // A port is stored only if it has a name and its target text parses. Otherwise EINVAL is
    // returned and the store is not touched.
    const int error =
        !port.name.empty() && PortTarget::parse(port.target) ? storeFromEnvironment().addPort(port) : EINVAL;
    return finishAdminCall("AddPort", port.name, error);
}

bool DeletePort(std::string_view portName) {
    return finishAdminCall("DeletePort", portName, storeFromEnvironment().removePort(portName));
}

bool AddPrinter(const PrinterDefinition& printer) {
    const int error = printer.name.empty() ? EINVAL : storeFromEnvironment().addPrinter(printer);
    return finishAdminCall("AddPrinter", printer.name, error);
}

bool DeletePrinter(std::string_view printerName) {
    return finishAdminCall("DeletePrinter", printerName, storeFromEnvironment().removePrinter(printerName));
}

bool ListPorts(std::vector<PortDefinition>& ports, std::vector<RefusedEntry>* refused) {
    return finishAdminCall("ListPorts", "", storeFromEnvironment().listPorts(ports, refused));
}

bool ListPrinters(std::vector<PrinterDefinition>& printers, std::vector<RefusedEntry>* refused) {
    return finishAdminCall("ListPrinters", "", storeFromEnvironment().listPrinters(printers, refused));
}

bool ListJobs(std::vector<QueuedJob>& jobs, std::vector<RefusedEntry>* refused) {
    // jobs is cleared first. Records the store returned are converted even when it reports an
    // error, so a partial list can come back together with false.
    jobs.clear();
    std::vector<std::pair<std::uint32_t, JobRecord>> queued;
    const int error = storeFromEnvironment().listJobs(queued, refused);
    for (auto& [jobId, job] : queued) {
        jobs.push_back(
            QueuedJob{jobId, std::move(job.printerName), std::move(job.documentName), std::move(job.state)});
    }
    return finishAdminCall("ListJobs", "", error);
}

}  // namespace spool
