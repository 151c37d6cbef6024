// Runs the panel's dialog tests inside an offscreen application with the
// program's dialog templates registered.
#include "PanelTemplates.h"

#include <gtest/gtest.h>

#include <QApplication>

#include <cstdlib>

int main(int argc, char **argv)
{
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication application(argc, argv);
    RegisterPanelTemplates();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
