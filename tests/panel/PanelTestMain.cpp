// Runs the panel's dialog tests inside an offscreen application with the
// program's dialog templates registered.
#include "PanelTemplates.h"
#include "ui/UiScript.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <cstdlib>

int main(int argc, char** argv) {
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication application(argc, argv);
    RegisterPanelTemplates();
    ::testing::InitGoogleTest(&argc, argv);
    // A box or dialog that a test did not script fails that test at once and
    // gets its escape answer, instead of waiting for a user who never comes.
    ui::UiScript unscripted([](const std::string& message) { ADD_FAILURE() << "not scripted: " << message; });
    return RUN_ALL_TESTS();
}
