// SPDX-License-Identifier: Apache-2.0
// The file-backed spooler: printers and ports under the spool root.
#include "printer.h"
#include "printer_definitions.h"
#include "spool_store.h"
#include "spooler_backend.h"

#include <cerrno>
#include <cstdlib>

namespace spool {
namespace {

// Each call builds a fresh SpoolStore from the environment, so the backend keeps no state of its
// own.
class FileBackend : public SpoolerBackend {
public:
    int listPrinters(std::vector<PrinterDefinition>& printers) const override {
        return store().listPrinters(printers);
    }

    int listPorts(std::vector<PortInfo2>& ports) const override {
        std::vector<PortDefinition> installed;
        const int error = store().listPorts(installed);
        // Ports are copied even when listing reports an error, so the caller may get a partial
        // list along with the error.
        for (const auto& port : installed)
            ports.push_back(PortInfo2{port.name, port.description});
        return error;
    }

    int openPrinter(std::string_view name, std::uint32_t access,
                    std::unique_ptr<Printer>& printer) const override {
        SpoolStore found = store();
        PrinterDefinition definition;
        // The printer is looked up in the same store that is then moved into the FilePrinter, so
        // lookup and later use share one root.
        if (int error = findCurrentPrinter(found, name, definition))
            return error;
        printer = std::make_unique<FilePrinter>(std::move(found), std::move(definition), access);
        return 0;
    }

private:
    static SpoolStore store() { return SpoolStore(SpoolRoot::fromEnvironment()); }
};

}  // namespace

std::unique_ptr<SpoolerBackend> makeFileBackend() {
    return std::make_unique<FileBackend>();
}

std::unique_ptr<SpoolerBackend> installedBackend() {
    // A set, non-empty TGSPOOL_ROOT selects the file spooler. If it is unset or empty, the CUPS
    // backend is used.
    const char* root = std::getenv("TGSPOOL_ROOT");
    return root && *root ? makeFileBackend() : makeCupsBackend();
}

}  // namespace spool
