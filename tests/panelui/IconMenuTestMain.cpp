// SPDX-License-Identifier: Apache-2.0
// Runs the icon menu's tests in an offscreen application set up as the
// remote panel sets itself up, with the menu pictures in its resources.
#include "MenuBitmaps.h"
#include "ui/ApplicationSetup.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <cstdlib>

int main(int argc, char** argv) {
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication application(argc, argv);
    ui::setUpApplication(application, {"ＭＳ Ｐゴシック", 9});
    RegisterMenuBitmaps();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
