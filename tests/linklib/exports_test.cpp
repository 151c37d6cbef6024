// SPDX-License-Identifier: Apache-2.0
// The shared library exports the six functions and nothing else.
#include "command_output.h"
#include "program_folder.h"

#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>

using namespace tglinktest;

namespace {

// Sanitizer runtimes export their own symbols from the library; names with these prefixes are
// dropped so the set compares only the library's own exports.
bool isSanitizerRuntime(const std::string& name) {
    for (const char* prefix : {"__asan", "__ubsan", "__lsan", "__sanitizer"}) {
        if (name.rfind(prefix, 0) == 0)
            return true;
    }
    return false;
}

}  // namespace

TEST(Exports, ExactlyTheSixFunctions) {
    const CommandOutput symbols = runCommand("nm -D --defined-only " + programFolder() + "/libtglink.so");
    ASSERT_EQ(symbols.exitStatus, 0) << symbols.output;
    std::set<std::string> names;
    std::istringstream lines(symbols.output);
    std::string address, kind, name;
    // Each line of the nm output holds an address, a type letter and a name, read here three
    // tokens at a time.
    while (lines >> address >> kind >> name) {
        if (!isSanitizerRuntime(name))
            names.insert(name);
    }
    const std::set<std::string> expected{"DllGetPrinterStatus", "DllGetPrinterParam", "DllSetPrinterParam",
                                         "DllSetPrinterAdjust", "DllSetPrinterAdd",   "DllResetPrinter"};
    // Comparing whole sets fails on a missing export as well as on any extra one.
    EXPECT_EQ(names, expected);
}
