// SPDX-License-Identifier: Apache-2.0
// Runs the panel's dialog tests inside an offscreen application with the
// program's dialog templates registered.
#include "PanelTemplates.h"
#include "temporary_directory.h"
#include "ui/UiScript.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <cstdlib>

int main(int argc, char** argv) {
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    // The single-instance locks and sockets of the panels these tests start
    // go to a runtime folder of this run's own, removed at the end, so that
    // no lock file is left behind and a panel the user runs is never met.
    const tgtest::TemporaryDirectory runtime;
    ::setenv("XDG_RUNTIME_DIR", runtime.path().c_str(), 1);
    QApplication application(argc, argv);
    RegisterPanelTemplates();
    ::testing::InitGoogleTest(&argc, argv);
    // A box or dialog that a test did not script fails that test at once and
    // gets its escape answer, instead of waiting for a user who never comes.
    ui::UiScript unscripted([](const std::string& message) { ADD_FAILURE() << "not scripted: " << message; });
    return RUN_ALL_TESTS();
}
