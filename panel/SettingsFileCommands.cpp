// SPDX-License-Identifier: Apache-2.0
#include "SettingsFileCommands.h"

#include "PanelMessageBox.h"
#include "PanelMessages.h"
#include "SettingsFile.h"
#include "SettingsImageSet.h"
#include "TransferHost.h"
#include "os_version.h"
#include "ui/DialogResult.h"
#include "ui/FileDialog.h"
#include "ui/MessageBox.h"

namespace {

// The save dialog appends this extension when the user types a name without one.
constexpr const char* kDefaultExtension = "dat";
constexpr const char* kInitialFileName = "*.dat";
// Pairs of description and pattern separated by '|', with the list ended by "||".
constexpr const char* kFilter = "TG設定ファイル (*.dat)|*.dat|すべてのﾌｧｲﾙ (*.*)|*.*||";
constexpr int kFirstTab = 0;

// Only on the NT family does refused access lead back to the save dialog; on other platforms the
// same error ends the save as Failed.
bool OnNtFamily() {
    osversion::OsVersionInfo version;
    osversion::GetVersionEx(version);
    return version.platformId == osversion::VER_PLATFORM_WIN32_NT;
}

}  // namespace

SettingsFileCommands::SettingsFileCommands(SettingsImageSet& images, TransferHost& host,
                                           std::string programFolder)
    : m_images(images), m_host(host), m_programFolder(std::move(programFolder)) {}

// One dialog serves both commands: open picks open or save, the read-only box is hidden and an
// existing file needs confirmation before it is overwritten. On cancel, path is left as it was.
bool SettingsFileCommands::ChooseFile(bool open, std::string& path) const {
    ui::FileDialog dialog(open, kDefaultExtension, kInitialFileName,
                          ui::OFN_HIDEREADONLY | ui::OFN_OVERWRITEPROMPT, kFilter);
    dialog.setInitialDirectory(m_programFolder);
    if (dialog.DoModal() != ui::IDOK) {
        return false;
    }
    path = dialog.GetPathName();
    return true;
}

// The port check runs before any dialog, so a refused port returns 1 without asking for a file.
// Each refused-access write reopens the dialog, and cancelling at any round ends with 0.
int SettingsFileCommands::Save() {
    if (!m_host.CollectImage(true)) {
        return 1;
    }
    std::string path;
    while (ChooseFile(false, path)) {
        switch (WriteFile(path)) {
            case WriteOutcome::Written:
                return 0;
            case WriteOutcome::Refused:
                continue;
            case WriteOutcome::Failed:
                // Backed out: an exit or printer switch that asked for the
                // save stops, so that the unsaved settings are not lost.
                return 1;
        }
    }
    // The dialog was cancelled, either first or after a refused write: nothing was written and the
    // caller goes on.
    return 0;
}

// The image is marked saved only on success, so ChangedAgainstFile compares against what is on
// disk. The failure message is shown for refused access too, before the dialog comes back.
SettingsFileCommands::WriteOutcome SettingsFileCommands::WriteFile(const std::string& path) {
    const int error = SettingsFile::Write(path, m_images.m_imageCurrent);
    if (error == 0) {
        m_images.MarkSaved();
        return WriteOutcome::Written;
    }
    PanelMessageBox(kMsgSettingsFileWriteFailed, ui::MB_OK | ui::MB_ICONSTOP, nullptr);
    return SettingsFile::IsAccessDenied(error) && OnNtFamily() ? WriteOutcome::Refused : WriteOutcome::Failed;
}

// The image is collected without the port check and its result is ignored, so the comparison sees
// the edits on screen even when the port is invalid.
void SettingsFileCommands::Open() {
    m_host.CollectImage(false);
    if (m_images.ChangedAgainstFile() &&
        PanelMessageBox(kMsgDiscardChanges, ui::MB_YESNO | ui::MB_ICONEXCLAMATION, nullptr) == ui::IDNO) {
        // Answering No also skips ShowTab, so the window stays on its current tab.
        return;
    }
    std::string path;
    if (ChooseFile(true, path)) {
        ReadFile(path);
    }
    // Reached after a successful read, a rejected file and a cancelled dialog alike.
    m_host.ShowTab(kFirstTab);
}

// The file is read straight into m_imageCurrent. Only a successful read refreshes the screen and
// marks the image saved; the two not-a-settings-file results share one message, and only an
// unreadable file gets the stop icon.
void SettingsFileCommands::ReadFile(const std::string& path) {
    switch (SettingsFile::Read(path, m_images.m_imageCurrent)) {
        case SettingsFile::ReadResult::Read:
            m_host.ShowImage();
            m_images.MarkSaved();
            return;
        case SettingsFile::ReadResult::NotSettingsFile:
        case SettingsFile::ReadResult::NotRegularFile:
            PanelMessageBox(kMsgNotSettingsFile, ui::MB_OK | ui::MB_ICONEXCLAMATION, nullptr);
            return;
        case SettingsFile::ReadResult::TooShort:
            PanelMessageBox(kMsgSettingsFileTooShort, ui::MB_OK | ui::MB_ICONEXCLAMATION, nullptr);
            return;
        case SettingsFile::ReadResult::Unreadable:
            PanelMessageBox(kMsgSettingsFileReadFailed, ui::MB_OK | ui::MB_ICONSTOP, nullptr);
            return;
    }
}
