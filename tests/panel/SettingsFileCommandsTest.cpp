// SPDX-License-Identifier: Apache-2.0
// The read and write settings file commands driven through the seams: the
// dialogs they show, the questions and messages, and how the image copies
// move (or do not).
#include "FileContent.h"
#include "PanelMessages.h"
#include "ProgramFolder.h"
#include "ScopedCurrentDirectory.h"
#include "SettingsFileCommands.h"
#include "SettingsImageSet.h"
#include "TestTransferHost.h"
#include "os_version.h"
#include "temporary_directory.h"
#include "ui/DialogResult.h"
#include "ui/FileDialog.h"
#include "ui/UiScript.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

using paneltest::FileBytes;
using paneltest::WriteFileBytes;

// Images that differ only in thermal density let the tests tell the three copies apart; the header
// and tags are written before the value is set.
SettingsImage ImageWithThermalDensity(std::int32_t density) {
    SettingsImage image;
    image.WriteHeaderAndTags();
    image.SetAdjust(TG_thermalDensity, density);
    return image;
}

class SettingsFileCommandsTest : public ::testing::Test {
protected:
    // All three copies start equal, so there is no unsaved change and Open asks no discard
    // question.
    SettingsFileCommandsTest() {
        m_images.m_imageCurrent = ImageWithThermalDensity(3);
        m_images.m_imageSaved = m_images.m_imageCurrent;
        m_images.m_imagePrinter = m_images.m_imageCurrent;
    }

    std::string Path(const std::string& name) const { return (m_directory.path() / name).string(); }

    // A nullopt path answers the dialog with Cancel; every dialog is checked for the same setup,
    // differing only in open against save.
    void ExpectDialog(bool open, std::optional<std::string> path) {
        m_script.expectFileDialog(std::move(path), [this, open](ui::FileDialog& dialog) {
            EXPECT_EQ(dialog.isOpenDialog(), open);
            EXPECT_EQ(dialog.defaultExtension(), "dat");
            EXPECT_EQ(dialog.fileName(), "*.dat");
            EXPECT_EQ(dialog.flags(), ui::OFN_HIDEREADONLY | ui::OFN_OVERWRITEPROMPT);
            EXPECT_EQ(dialog.filter(), "TG設定ファイル (*.dat)|*.dat|すべてのﾌｧｲﾙ (*.*)|*.*||");
            EXPECT_EQ(dialog.initialDirectory(), m_programFolder);
        });
    }
    void ExpectMessage(std::string_view text, int answer = ui::IDOK) {
        m_script.expectMessage(std::string(text), answer);
    }

    tgtest::TemporaryDirectory m_directory;
    // A chosen file's folder becomes the current directory; it is put back.
    paneltest::ScopedCurrentDirectory m_inDirectory{m_directory.path()};
    // Not created on disk; it is only compared with each dialog's initial directory.
    std::string m_programFolder = "/opt/tgpanel";
    SettingsImageSet m_images;
    paneltest::TestTransferHost m_host;
    // Declared after the images, host and folder it is given, so they are constructed first.
    SettingsFileCommands m_commands{m_images, m_host, m_programFolder};
    ui::UiScript m_script{[](const std::string& message) {
        ADD_FAILURE() << message;
    }};
};

TEST_F(SettingsFileCommandsTest, SaveWritesTheCurrentImageAndMakesItTheFileReference) {
    m_images.m_imageCurrent = ImageWithThermalDensity(5);
    // A path without an extension gets .dat appended, so the bytes are looked for in printer.dat.
    ExpectDialog(false, Path("printer"));  // the default extension is added
    EXPECT_EQ(m_commands.Save(), 0);
    const auto& bytes = m_images.m_imageCurrent.bytes();
    EXPECT_EQ(FileBytes(Path("printer.dat")), std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
    EXPECT_FALSE(m_images.ChangedAgainstFile());
    // Save checks the port once with true; Open checks it with false.
    EXPECT_EQ(m_host.portChecks, std::vector<bool>{true});
    EXPECT_TRUE(m_host.tabsShown.empty());
}

TEST_F(SettingsFileCommandsTest, SaveBacksOutWithoutADialogWhenThePortIsRefused) {
    // With the port refused, Save returns 1 before any dialog, and the file reference still
    // differs.
    m_host.collectAccepts = false;
    m_images.m_imageCurrent = ImageWithThermalDensity(5);
    EXPECT_EQ(m_commands.Save(), 1);
    EXPECT_TRUE(m_images.ChangedAgainstFile());
}

TEST_F(SettingsFileCommandsTest, SaveAfterCancelReturnsZeroAndKeepsTheFileReference) {
    m_images.m_imageCurrent = ImageWithThermalDensity(5);
    // Cancel returns 0 like success, but nothing is written, so the image still differs from the
    // file reference.
    ExpectDialog(false, std::nullopt);
    EXPECT_EQ(m_commands.Save(), 0);
    EXPECT_TRUE(m_images.ChangedAgainstFile());
}

TEST_F(SettingsFileCommandsTest, DeniedWriteIsReportedAndTheDialogOfferedAgainOnlyOnTheNtFamily) {
    const std::filesystem::path locked = Path("locked.dat");
    WriteFileBytes(locked, {1, 2, 3});
    // The file is made immutable to get refused access; where that cannot be done the test is
    // skipped.
    if (!paneltest::SetImmutable(locked, true)) {
        GTEST_SKIP() << "no way to make a file refuse writing here";
    }
    m_images.m_imageCurrent = ImageWithThermalDensity(5);
    // NT family: as often as access is refused, then Cancel.
    ExpectDialog(false, locked.string());
    ExpectMessage(kMsgSettingsFileWriteFailed);
    ExpectDialog(false, locked.string());
    ExpectMessage(kMsgSettingsFileWriteFailed);
    ExpectDialog(false, std::nullopt);
    EXPECT_EQ(m_commands.Save(), 0);
    // The older family ends after the message.
    osversion::OsVersionInfo older = osversion::DefaultVersion();
    // The older family is reported only inside the scope below.
    older.platformId = osversion::VER_PLATFORM_WIN32_WINDOWS;
    {
        const osversion::ScopedReportedVersion reported(older);
        ExpectDialog(false, locked.string());
        ExpectMessage(kMsgSettingsFileWriteFailed);
        EXPECT_EQ(m_commands.Save(), 1) << "a failed write backs out";
    }
    // Unlocked before reading back, showing the old three bytes were never replaced.
    paneltest::SetImmutable(locked, false);
    EXPECT_EQ(FileBytes(locked), (std::vector<std::uint8_t>{1, 2, 3}));
    EXPECT_TRUE(m_images.ChangedAgainstFile());
}

// A write that fails for another reason than refused access backs out, so
// that an exit or printer switch that asked for the save keeps the settings.
TEST_F(SettingsFileCommandsTest, WriteFailureBacksOutAndKeepsTheFileReference) {
    // A path under a missing folder and a path that names a folder both fail for reasons other
    // than refused access.
    std::filesystem::create_directory(Path("folder"));
    const std::string failing[] = {Path("missing/settings.dat"), Path("folder")};
    m_images.m_imageCurrent = ImageWithThermalDensity(5);
    for (const std::string& path : failing) {
        ExpectDialog(false, path);
        ExpectMessage(kMsgSettingsFileWriteFailed);
        EXPECT_EQ(m_commands.Save(), 1) << path;
        EXPECT_TRUE(m_images.ChangedAgainstFile());
    }
    // The failed write did not replace the folder.
    EXPECT_TRUE(std::filesystem::is_directory(Path("folder")));
}

TEST_F(SettingsFileCommandsTest, OpenTakesASettingsFileShowsItAndSelectsTheFirstTab) {
    const SettingsImage file = ImageWithThermalDensity(-2);
    WriteFileBytes(Path("a.dat"), std::vector<std::uint8_t>(file.bytes().begin(), file.bytes().end()));
    ExpectDialog(true, Path("a.dat"));
    m_commands.Open();
    // The file becomes both the current and the saved copy.
    EXPECT_EQ(m_images.m_imageCurrent, file);
    EXPECT_EQ(m_images.m_imageSaved, file);
    EXPECT_EQ(m_images.m_imagePrinter, ImageWithThermalDensity(3));  // the printer question will ask
    EXPECT_EQ(m_host.imagesShown, 1);
    EXPECT_EQ(m_host.tabsShown, std::vector<int>{0});
    // Open shows the image once, selects tab 0 and checks the port with false.
    EXPECT_EQ(m_host.portChecks, std::vector<bool>{false});
}

TEST_F(SettingsFileCommandsTest, OpenAsksBeforeDiscardingChangesAndNoStopsIt) {
    m_images.m_imageCurrent = ImageWithThermalDensity(7);
    // Current density 7 against saved 3 counts as a change, so Open first asks; No stops before
    // any dialog or tab selection.
    ExpectMessage(kMsgDiscardChanges, ui::IDNO);
    m_commands.Open();
    EXPECT_EQ(m_images.m_imageCurrent, ImageWithThermalDensity(7));
    EXPECT_TRUE(m_host.tabsShown.empty());

    ExpectMessage(kMsgDiscardChanges, ui::IDYES);
    // Yes leads to the file dialog, whose Cancel still selects tab 0.
    ExpectDialog(true, std::nullopt);
    m_commands.Open();
    EXPECT_EQ(m_host.tabsShown, std::vector<int>{0});  // also after Cancel
}

TEST_F(SettingsFileCommandsTest, RefusedFilesLeaveEveryCopyAsItWasWithAMessage) {
    SettingsImage other = ImageWithThermalDensity(9);
    // Changing the first byte makes the file unrecognised as a settings file.
    other.bytes()[0] = 'X';
    WriteFileBytes(Path("other.dat"), std::vector<std::uint8_t>(other.bytes().begin(), other.bytes().end()));
    const SettingsImage good = ImageWithThermalDensity(9);
    // Only the first 100 bytes are written, which the read rejects as too short.
    WriteFileBytes(Path("short.dat"),
                   std::vector<std::uint8_t>(good.bytes().begin(), good.bytes().begin() + 100));
    const struct {
        const char* file;
        std::string_view message;
    } cases[] = {
        {"other.dat", kMsgNotSettingsFile},
        {"short.dat", kMsgSettingsFileTooShort},
        {"missing.dat", kMsgSettingsFileReadFailed},
        {".", kMsgNotSettingsFile},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        // A copy taken per case to show that none of the three images changed.
        const SettingsImageSet before = m_images;
        ExpectDialog(true, Path(c.file));
        ExpectMessage(c.message);
        // The directory "." is answered with the not-a-settings-file message.
        m_commands.Open();
        EXPECT_EQ(m_images.m_imageCurrent, before.m_imageCurrent);
        EXPECT_EQ(m_images.m_imageSaved, before.m_imageSaved);
        EXPECT_EQ(m_images.m_imagePrinter, before.m_imagePrinter);
    }
    EXPECT_EQ(m_host.imagesShown, 0);
    // Every refused file still selects tab 0, four times in all, but no image is shown.
    EXPECT_EQ(m_host.tabsShown, std::vector<int>(4, 0));
}

}  // namespace

// The folder is cut after the last slash, and a name without one gives an empty folder;
// ProgramFolder is checked against /proc/self/exe, which exists on Linux.
TEST(ProgramFolder, IsTheProgramFilesPathUpToItsLastSlash) {
    EXPECT_EQ(FolderOfProgramFile("/opt/tgpanel/bin/tgpanel"), "/opt/tgpanel/bin/");
    EXPECT_EQ(FolderOfProgramFile("/tgpanel"), "/");
    EXPECT_EQ(FolderOfProgramFile("tgpanel"), "");
    EXPECT_EQ(ProgramFolder(), std::filesystem::read_symlink("/proc/self/exe").parent_path().string() + "/");
}
