// SPDX-License-Identifier: Apache-2.0
// Runs densample's tests inside an offscreen application set up as the
// program sets itself up, with its dialog templates registered.
#include "DensampleTemplates.h"
#include "DensampleTexts.h"
#include "ui/UiScript.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <cstdlib>

int main(int argc, char** argv) {
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication application(argc, argv);
    application.setApplicationName(QString::fromUtf8(kProgramName.data(), kProgramName.size()));
    RegisterDensampleTemplates();
    ::testing::InitGoogleTest(&argc, argv);
    // A box or dialog that a test did not script fails that test at once.
    ui::UiScript unscripted([](const std::string& message) { ADD_FAILURE() << "not scripted: " << message; });
    return RUN_ALL_TESTS();
}
