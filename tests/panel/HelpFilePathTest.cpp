// SPDX-License-Identifier: Apache-2.0
// The help file beside the program, else where an installed copy keeps it.
#include "HelpFilePath.h"
#include "temporary_directory.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

TEST(HelpFilePath, BesideTheProgramFirstThenTheInstalledFolder) {
    tgtest::TemporaryDirectory tree;
    const fs::path bin = tree.path() / "usr" / "bin";
    // The installed copy sits in TG_HELP_FOLDER_FROM_PROGRAMS relative to the program folder, here
    // usr/bin under the temporary tree.
    const fs::path installed = bin / TG_HELP_FOLDER_FROM_PROGRAMS / "TGPANEL.html";
    fs::create_directories(bin);
    fs::create_directories(installed.parent_path());
    // The folder keeps its trailing slash, so beside is plain concatenation, the same string
    // HelpFilePath must return.
    const std::string programFolder = bin.string() + "/";
    const std::string beside = programFolder + "TGPANEL.html";

    EXPECT_EQ(HelpFilePath(programFolder, "TGPANEL.html"), beside) << "nowhere: the path beside the program";
    std::ofstream(installed).put('x');
    EXPECT_EQ(HelpFilePath(programFolder, "TGPANEL.html"), installed.string());
    // Both files now exist, so this check shows that the copy beside the program is preferred over
    // the installed one.
    std::ofstream(beside).put('x');
    EXPECT_EQ(HelpFilePath(programFolder, "TGPANEL.html"), beside);
}
