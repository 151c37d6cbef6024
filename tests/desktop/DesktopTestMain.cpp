// SPDX-License-Identifier: Apache-2.0
// Runs the tests that need real windows on a private X server. Without one
// (no Xvfb here) the program ends with the reason and status 77, which the
// test runner counts as skipped.
#include "private_display.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>

namespace {

bool OnlyListing(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--gtest_list_tests") == 0) {
            return true;
        }
    }
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    if (OnlyListing(argc, argv)) {
        return RUN_ALL_TESTS();
    }
    const tgtest::PrivateDisplay display;
    if (!display.available()) {
        std::fprintf(stderr, "skipped: %s\n", display.reason().c_str());
        return 77;
    }
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
