// SPDX-License-Identifier: Apache-2.0
// SettingsFileCommands.h - the main window's two settings file commands:
// read settings file (32781) and write settings file (32782).
//
// Both choose the file in the standard file dialog (extension "dat", the
// settings file filter, starting in the program's own folder). Reading asks
// first when the shown settings differ from the file reference, takes a file
// only when it is a whole settings file, and switches the window to tab 0
// when it ends, also after a cancelled dialog. Writing checks the socket port
// first and offers the save dialog again as long as access to the chosen
// file is refused; a write that fails otherwise backs out, like a refused
// port, so that the exit or printer switch that asked for it stops and the
// settings stay on the screen.
#pragma once

#include <string>

class SettingsImageSet;
class TransferHost;

class SettingsFileCommands {
public:
    // programFolder: where the file dialogs start.
    SettingsFileCommands(SettingsImageSet& images, TransferHost& host, std::string programFolder);

    // Write settings file: 1 when it backed out (the network form refused
    // the port number, or the file could not be written for another reason
    // than refused access), otherwise 0: written, or the dialog cancelled
    // (also when it was offered again after refused access).
    int Save();
    // Read settings file.
    void Open();

private:
    bool ChooseFile(bool open, std::string& path) const;
    enum class WriteOutcome {
        Written,
        Refused,  // access refused: the dialog is offered again
        Failed,
    };
    // Writes the current image into the file, reporting a failure.
    WriteOutcome WriteFile(const std::string& path);
    void ReadFile(const std::string& path);

    SettingsImageSet& m_images;
    TransferHost& m_host;
    std::string m_programFolder;
};
