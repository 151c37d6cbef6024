// SPDX-License-Identifier: Apache-2.0
#pragma once
// The standard file dialog for opening or saving one file. Goes through the
// file-dialog seam: under a UiScript the scripted choice is made and no
// window appears.
//
//   ui::FileDialog dlg(true, "dat", "*.dat", OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
//                      "TG設定ファイル (*.dat)|*.dat|すべてのﾌｧｲﾙ (*.*)|*.*||");
//   dlg.setInitialDirectory(folder);
//   if (dlg.DoModal() == IDOK) use(dlg.GetPathName());

#include "ui/DialogResult.h"

#include <string>
#include <utility>
#include <vector>

class QWidget;

namespace ui {

enum FileDialogFlags : unsigned {
    OFN_OVERWRITEPROMPT = 0x2,  // saving: ask before replacing an existing file
    OFN_HIDEREADONLY = 0x4,     // no read-only check box (there is never one here)
};

class FileDialog {
public:
    // filter: entries separated by '|', description then patterns (";" between
    // patterns), ended by "||".
    FileDialog(bool openFileDialog, std::string defaultExtension, std::string fileName, unsigned flags,
               std::string filter);

    void setInitialDirectory(std::string directory) { m_initialDirectory = std::move(directory); }

    // IDOK with a chosen path, or IDCANCEL. As the system dialog does when it
    // is not told to restore it, a choice makes the chosen file's folder the
    // process's current directory, so that files named without a folder are
    // found there from then on.
    int DoModal(QWidget* owner = nullptr);
    // The chosen path (UTF-8), as pathChosenFor makes it.
    std::string GetPathName() const { return m_pathName; }

    bool isOpenDialog() const { return m_open; }
    const std::string& defaultExtension() const { return m_defaultExtension; }
    const std::string& fileName() const { return m_fileName; }
    unsigned flags() const { return m_flags; }
    const std::string& filter() const { return m_filter; }
    const std::string& initialDirectory() const { return m_initialDirectory; }

    // Used by the seam: records the path chosen, as pathChosenFor makes it.
    void choosePath(const std::string& path);

private:
    bool m_open;
    std::string m_defaultExtension;
    std::string m_fileName;
    unsigned m_flags;
    std::string m_filter;
    std::string m_initialDirectory;
    std::string m_pathName;
};

// The file a choice in the dialog stands for: an existing file as named; a
// new name without a dot with "." and the default extension appended (when
// there is one). A save dialog asks before replacing this file.
std::string pathChosenFor(const std::string& path, const std::string& defaultExtension);

// The '|'-separated filter as name filters "description (patterns)" for the
// toolkit's file dialog. A pattern list in parentheses that ends the
// description is replaced by the entry's patterns, and "*.*" becomes "*" so
// that it also matches names without a dot, as the system dialog does.
std::vector<std::string> nameFiltersOf(const std::string& filter);

}  // namespace ui
