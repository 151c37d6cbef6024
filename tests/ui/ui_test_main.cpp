// SPDX-License-Identifier: Apache-2.0
// Runs the dialog framework tests inside one application object on the
// offscreen platform, or on the one QT_QPA_PLATFORM names (a display, to
// watch them or to check them on a real window system).
#include <QApplication>

#include <gtest/gtest.h>

#include <cstdlib>

int main(int argc, char** argv) {
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
