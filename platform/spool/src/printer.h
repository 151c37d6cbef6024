// An open printer: the handle that OpenPrinter gives. It holds the document
// being written and the port monitor of the last ended document, which it
// waits for before a new document starts and when it is closed.
#pragma once

#include "port_monitor.h"
#include "spool/admin.h"
#include "spool/spooler.h"
#include "spool_store.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace spool {

class Printer {
public:
    Printer(SpoolStore store, PrinterDefinition definition, std::uint32_t access);
    Printer(const Printer&) = delete;
    Printer& operator=(const Printer&) = delete;
    ~Printer();

    const std::string& name() const { return m_definition.name; }
    const SpoolStore& store() const { return m_store; }

    // The printer as installed now. Calls return 0 or an errno value.
    int currentDefinition(PrinterDefinition& definition) const;
    int startDocument(const std::string& documentName, std::uint32_t& jobId);
    int write(const void* data, std::uint32_t size);
    int endDocument();
    int cancelJob(std::uint32_t jobId);
    void waitForMonitor();

private:
    struct OpenDocument {
        std::uint32_t jobId = 0;
        std::string name;
        std::vector<std::uint8_t> bytes;
    };

    const SpoolStore m_store;
    const PrinterDefinition m_definition;
    const std::uint32_t m_access;
    std::optional<OpenDocument> m_document;
    std::shared_ptr<PortMonitor> m_monitor;
    std::thread m_monitorThread;
};

}  // namespace spool
