// SPDX-License-Identifier: Apache-2.0
// LinkBinding: the link library loaded by its module name and the exports a
// caller needs looked up by name, for as long as the binding lives.
//
// A library or export that cannot be found is reported through ok() and
// error(); what to do about it is the caller's choice (a program may show a
// message and end, a tool prints the error and goes on with the next job).
#pragma once

#include "tglink.h"

#include <string>

namespace tgclient {

// The module name by which programs load the link library.
inline constexpr char kLinkModule[] = "TGLINK.dll";

// The six exports, one bit each, so that a caller binds only what it uses.
enum Export : unsigned {
    kGetPrinterStatus = 1u << 0,
    kGetPrinterParam = 1u << 1,
    kSetPrinterParam = 1u << 2,
    kSetPrinterAdjust = 1u << 3,
    kSetPrinterAdd = 1u << 4,
    kResetPrinter = 1u << 5,
};
using ExportSet = unsigned;
inline constexpr ExportSet kAllExports = (1u << 6) - 1;
// What a verified write calls: the read, the three sets and the reset.
inline constexpr ExportSet kWriteExports =
    kGetPrinterParam | kSetPrinterParam | kSetPrinterAdjust | kSetPrinterAdd | kResetPrinter;

// The bound exports; an export not asked for stays null.
struct LinkFunctions {
    DllGetPrinterStatusFn getPrinterStatus = nullptr;
    DllGetPrinterParamFn getPrinterParam = nullptr;
    DllSetPrinterParamFn setPrinterParam = nullptr;
    DllSetPrinterAdjustFn setPrinterAdjust = nullptr;
    DllSetPrinterAddFn setPrinterAdd = nullptr;
    DllResetPrinterFn resetPrinter = nullptr;
};

class LinkBinding {
public:
    // Loads moduleName and looks up every export in needed, in the order of
    // the bits above. On failure the module is freed again at once.
    explicit LinkBinding(ExportSet needed, const char* moduleName = kLinkModule);
    ~LinkBinding();
    LinkBinding(const LinkBinding&) = delete;
    LinkBinding& operator=(const LinkBinding&) = delete;

    bool ok() const { return m_module != nullptr; }
    // Why the binding failed, naming the module or the export; empty when ok.
    const std::string& error() const { return m_error; }
    const LinkFunctions& functions() const { return m_functions; }

private:
    bool bindAll(ExportSet needed);

    void* m_module = nullptr;
    LinkFunctions m_functions;
    std::string m_error;
};

}  // namespace tgclient
