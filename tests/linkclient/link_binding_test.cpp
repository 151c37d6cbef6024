// SPDX-License-Identifier: Apache-2.0
#include "link_binding.h"

#include <gtest/gtest.h>

namespace {

using namespace tgclient;

TEST(LinkBinding, BindsExactlyTheExportsAskedFor) {
    // Asking for every export must bind all six function pointers. None of them may be left null.
    const LinkBinding all(kAllExports);
    ASSERT_TRUE(all.ok()) << all.error();
    const LinkFunctions& f = all.functions();
    EXPECT_TRUE(f.getPrinterStatus && f.getPrinterParam && f.setPrinterParam && f.setPrinterAdjust &&
                f.setPrinterAdd && f.resetPrinter);

    // A mask naming one export binds only that function and leaves the others null. It still
    // counts as ok() and leaves the error text empty.
    const LinkBinding readOnly(kGetPrinterParam);
    ASSERT_TRUE(readOnly.ok()) << readOnly.error();
    EXPECT_NE(readOnly.functions().getPrinterParam, nullptr);
    EXPECT_EQ(readOnly.functions().setPrinterParam, nullptr);
    EXPECT_EQ(readOnly.functions().resetPrinter, nullptr);
    EXPECT_TRUE(readOnly.error().empty());
}

// Failures are reported, never fatal, and leave nothing bound.
TEST(LinkBinding, ReportsAMissingLibraryOrExportByName) {
    // A library that cannot be loaded is not fatal: ok() is false and the error text names the
    // file that was asked for.
    const LinkBinding missing(kAllExports, "NOSUCHLINK.dll");
    EXPECT_FALSE(missing.ok());
    EXPECT_NE(missing.error().find("NOSUCHLINK.dll"), std::string::npos) << missing.error();

    // The echo module loads but has none of the link library's functions.
    const LinkBinding wrong(kGetPrinterParam | kResetPrinter, "ICMP.DLL");
    EXPECT_FALSE(wrong.ok());
    // A missing export is reported by its function name, and the pointer for it stays null.
    EXPECT_NE(wrong.error().find("DllGetPrinterParam"), std::string::npos) << wrong.error();
    EXPECT_EQ(wrong.functions().getPrinterParam, nullptr);
}

}  // namespace
