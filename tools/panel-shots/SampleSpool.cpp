// SPDX-License-Identifier: Apache-2.0
#include "SampleSpool.h"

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

// Every port delivers into a file of its own; the pictures never print
// anything.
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

}  // namespace

SampleSpool::SampleSpool() {
    for (const SamplePort& port : kPorts) {
        m_spool.AddPort(port.name, port.description);
    }
    for (const SamplePrinter& printer : kPrinters) {
        m_spool.AddPrinter(printer.name, printer.driver, printer.port);
    }
}
