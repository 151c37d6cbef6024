// SPDX-License-Identifier: Apache-2.0
#include "printer_definitions.h"

#include <chrono>
#include <map>
#include <mutex>
#include <string>
#include <utility>

namespace spool {
namespace {

// File times are kept to the file system's clock tick (a few milliseconds):
// an entry unchanged for this long when it was read has a version that no
// later rewrite can repeat, so finding it again means it was not rewritten.
constexpr std::chrono::seconds kSettledAge{1};

bool isSettled(const EntryVersion& version) {
    const auto changed =
        std::chrono::system_clock::time_point(std::chrono::duration_cast<std::chrono::system_clock::duration>(
            std::chrono::nanoseconds(version.changed)));
    return version.inode != 0 && std::chrono::system_clock::now() - changed > kSettledAge;
}

struct KnownPrinter {
    EntryVersion version;
    PrinterDefinition printer;
};

class KnownPrinters {
public:
    bool find(const std::string& key, const EntryVersion& version, PrinterDefinition& printer) {
        std::lock_guard lock(m_mutex);
        const auto found = m_printers.find(key);
        if (found == m_printers.end() || !(found->second.version == version))
            return false;
        printer = found->second.printer;
        return true;
    }

    void keep(const std::string& key, const EntryVersion& version, const PrinterDefinition& printer) {
        std::lock_guard lock(m_mutex);
        if (isSettled(version))
            m_printers[key] = KnownPrinter{version, printer};
        else
            m_printers.erase(key);
    }

private:
    std::mutex m_mutex;
    std::map<std::string, KnownPrinter> m_printers;  // by root and name
};

KnownPrinters& knownPrinters() {
    static KnownPrinters printers;
    return printers;
}

}  // namespace

int findCurrentPrinter(const SpoolStore& store, std::string_view name, PrinterDefinition& printer) {
    std::string key = store.root().directory().string();
    key += '\0';
    key += name;
    EntryVersion version;
    if (store.printerVersion(name, version) == 0 && knownPrinters().find(key, version, printer))
        return 0;
    if (int result = store.findPrinter(name, printer, &version))
        return result;
    knownPrinters().keep(key, version, printer);
    return 0;
}

}  // namespace spool
