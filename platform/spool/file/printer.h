// SPDX-License-Identifier: Apache-2.0
// An open printer of the file-backed spooler. It holds the document being
// written and the port monitor of the last ended document, which it waits
// for before a new document starts and when it is closed.
//
// The reply value "GetDevRes," + printer name + "," that a handle reads is
// the reply to the last reading document this process started on the
// printer (through this handle, else through any other), so a process never
// reads the reply to another process's job. Starting a reading document
// retires the process's previous reply on that printer (its file is removed
// once the new document is delivered).
#pragma once

#include "open_document.h"
#include "port_monitor.h"
#include "spool/admin.h"
#include "spool/spooler.h"
#include "spool_store.h"
#include "spooler_backend.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace spool {

class FilePrinter : public Printer {
public:
    FilePrinter(SpoolStore store, PrinterDefinition definition, std::uint32_t access);
    FilePrinter(const FilePrinter&) = delete;
    FilePrinter& operator=(const FilePrinter&) = delete;
    ~FilePrinter() override;

    const std::string& name() const override { return m_definition.name; }
    int currentInfo(PrinterInfo2& info) const override;
    int startDocument(const std::string& documentName, std::uint32_t& jobId) override;
    int write(const void* data, std::uint32_t size) override;
    int endDocument() override;
    int readData(std::string_view valueName, std::vector<std::uint8_t>& value) const override;
    int cancelJob(std::uint32_t jobId) override;

private:
    int currentDefinition(PrinterDefinition& definition) const;
    int startReadingJob(std::uint32_t jobId);
    std::string readingJobsKey() const;
    void waitForMonitor();

    const SpoolStore m_store;
    const PrinterDefinition m_definition;
    const std::uint32_t m_access;
    std::optional<OpenDocument> m_document;
    std::shared_ptr<PortMonitor> m_monitor;
    std::uint32_t m_readingJob = 0;     // this handle's last reading document
    std::uint32_t m_replacedReply = 0;  // the reply the open reading document replaces
};

}  // namespace spool
