// SPDX-License-Identifier: Apache-2.0
#include "SampleSpool.h"

#include "spool/admin.h"
#include "spool/printer_attributes.h"
#include "spool/spooler.h"

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <string>
#include <system_error>

namespace {

struct SamplePort {
    const char* name;
    const char* description;
};

struct SamplePrinter {
    const char* name;
    const char* driver;
    const char* port;
};

// Names the spool root: it is set in the constructor and removed again in the destructor.
constexpr const char* kRootVariable = "TGSPOOL_ROOT";
// Passed to each printer as its vertical resolution.
constexpr std::int16_t kResolution = 305;  // dots per inch

constexpr SamplePort kPorts[] = {
    {"USB001", "USB の仮想プリンタ ポート"},
    {"IP_10.1.2.3", "Standard TCP/IP Port"},
    {"LPT1:", "ローカル ポート"},
};

constexpr SamplePrinter kPrinters[] = {
    {"KVT Tagstamper T410 事務所", "KVT Tagstamper T4103", "USB001"},
    {"KVT Tagstamper T410 出荷", "KVT Tagstamper T4106", "IP_10.1.2.3"},
    {"KVT Tagstamper T410 倉庫", "KVT Tagstamper T4103", "LPT1:"},
};

// mkdtemp replaces the XXXXXX in the buffer in place and creates a directory with that unique
// name. On success, pattern therefore holds the created path.
std::filesystem::path MakeTemporaryFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "panel-shots-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) {
        throw std::runtime_error("cannot create a temporary folder: " + std::string(std::strerror(errno)));
    }
    return pattern;
}

// Turns a false result from an administration call into an exception that carries the spooler's
// last error text.
void Require(bool done, const std::string& what) {
    if (!done) {
        throw std::runtime_error("cannot add " + what + ": " + std::strerror(spool::lastError()));
    }
}

}  // namespace

// m_folder is created before the body runs. The scratch folder, the ports folder and the spool
// root variable are all in place before any port or printer is added.
SampleSpool::SampleSpool() : m_folder(MakeTemporaryFolder()) {
    std::filesystem::create_directory(scratch());
    std::filesystem::create_directory(m_folder / "ports");
    ::setenv(kRootVariable, (m_folder / "spool").c_str(), 1);
    // Every port delivers into a file of its own; the pictures never print
    // anything.
    int portNumber = 0;
    // Ports are numbered from 1 in table order: USB001 writes to port-1.out and LPT1: to
    // port-3.out.
    for (const SamplePort& port : kPorts) {
        const std::filesystem::path target =
            m_folder / "ports" / ("port-" + std::to_string(++portNumber) + ".out");
        Require(spool::AddPort({port.name, port.description, "file:" + target.string()}),
                std::string("port ") + port.name);
    }
    // Each printer names a port from kPorts, so all ports are added before any printer.
    for (const SamplePrinter& printer : kPrinters) {
        spool::PrinterDefinition definition;
        definition.name = printer.name;
        definition.driverName = printer.driver;
        definition.portName = printer.port;
        // As the administration tool installs a local printer.
        definition.attributes = spool::PRINTER_ATTRIBUTE_LOCAL | spool::PRINTER_ATTRIBUTE_ENABLE_BIDI;
        definition.yResolution = kResolution;
        Require(spool::AddPrinter(definition), std::string("printer ") + printer.name);
    }
}

SampleSpool::~SampleSpool() {
    ::unsetenv(kRootVariable);
    std::error_code ignored;
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::filesystem::remove_all(m_folder, ignored);
}
