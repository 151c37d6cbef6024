// SPDX-License-Identifier: Apache-2.0
#include "ui/FileDialog.h"

#include "LocalisedFileList.h"
#include "ui/DialogResult.h"
#include "ui/UiScript.h"

#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

namespace ui {
namespace {

std::vector<std::string> splitAt(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::string::size_type start = 0;
    while (start <= text.size()) {
        const auto end = text.find(separator, start);
        parts.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) {
            break;
        }
        start = end + 1;
    }
    return parts;
}

// The description without a pattern list in parentheses at its end, which the
// patterns replace (the toolkit reads the patterns from the last parentheses).
std::string descriptionWithoutPatterns(const std::string& description) {
    const auto open = description.rfind('(');
    if (description.empty() || description.back() != ')' || open == std::string::npos) {
        return description;
    }
    auto end = open;
    while (end > 0 && description[end - 1] == ' ') {
        --end;
    }
    return description.substr(0, end);
}

QString toQString(const std::string& text) {
    return QString::fromStdString(text);
}

// The folder of a chosen file becomes the current directory; a folder that
// cannot be entered leaves it as it was.
void enterFolderOf(const std::string& path) {
    QDir::setCurrent(QFileInfo(toQString(path)).absolutePath());
}

// The toolkit lists each entry under its name filter; the list shows the
// entries' descriptions as the filter gives them instead, so that "(*.*)"
// reads as written and not as the "(*)" the toolkit matches with. Only the
// shown texts change: the toolkit takes an entry's patterns by its position.
void showDescriptionsAsGiven(QFileDialog& dialog, const std::string& filter) {
    auto* types = dialog.findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
    if (types == nullptr) {
        return;
    }
    const std::vector<std::string> parts = splitAt(filter, '|');
    for (int i = 0; i < types->count(); ++i) {
        const auto entry = static_cast<std::size_t>(i) * 2;
        if (entry + 1 >= parts.size() || parts[entry].empty()) {
            break;
        }
        types->setItemText(i, toQString(parts[entry]));
    }
}

// The toolkit's file dialog, taking the path a choice stands for (see
// pathChosenFor) before its own checks: an open dialog then looks for that
// file, and a save dialog asks before replacing that file, not another.
class ExtendingFileDialog : public QFileDialog {
public:
    ExtendingFileDialog(QWidget* owner, std::string defaultExtension)
        : QFileDialog(owner), m_defaultExtension(std::move(defaultExtension)) {}

    void accept() override {
        const QStringList files = selectedFiles();
        if (files.size() == 1) {
            const QString target =
                toQString(pathChosenFor(files.constFirst().toStdString(), m_defaultExtension));
            if (target != files.constFirst()) {
                selectFile(target);
            }
        }
        QFileDialog::accept();
    }

private:
    std::string m_defaultExtension;
};

}  // namespace

std::string pathChosenFor(const std::string& path, const std::string& defaultExtension) {
    const QFileInfo chosen(toQString(path));
    if (defaultExtension.empty() || chosen.fileName().contains('.') || chosen.exists()) {
        return path;
    }
    return path + "." + defaultExtension;
}

std::vector<std::string> nameFiltersOf(const std::string& filter) {
    const std::vector<std::string> parts = splitAt(filter, '|');
    std::vector<std::string> filters;
    // Entries come in pairs; an empty description ends the list ("||").
    for (std::size_t i = 0; i + 1 < parts.size() && !parts[i].empty(); i += 2) {
        std::string patterns;
        for (const std::string& pattern : splitAt(parts[i + 1], ';')) {
            if (pattern.empty()) {
                continue;
            }
            patterns += (patterns.empty() ? "" : " ") + (pattern == "*.*" ? std::string("*") : pattern);
        }
        filters.push_back(descriptionWithoutPatterns(parts[i]) + " (" + patterns + ")");
    }
    return filters;
}

FileDialog::FileDialog(bool openFileDialog, std::string defaultExtension, std::string fileName,
                       unsigned flags, std::string filter)
    : m_open(openFileDialog),
      m_defaultExtension(std::move(defaultExtension)),
      m_fileName(std::move(fileName)),
      m_flags(flags),
      m_filter(std::move(filter)) {}

void FileDialog::choosePath(const std::string& path) {
    m_pathName = pathChosenFor(path, m_defaultExtension);
}

int FileDialog::DoModal(QWidget* owner) {
    if (UiScript* script = UiScript::active()) {
        const int result = script->answerFileDialog(*this);
        if (result == IDOK) {
            enterFolderOf(m_pathName);
        }
        return result;
    }
    ExtendingFileDialog dialog(owner, m_defaultExtension);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setProxyModel(new LocalisedFileList(&dialog));
    fitToLocalisedTexts(dialog);
    dialog.setAcceptMode(m_open ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
    dialog.setFileMode(m_open ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, (m_flags & OFN_OVERWRITEPROMPT) == 0);
    QStringList filters;
    for (const std::string& nameFilter : nameFiltersOf(m_filter)) {
        filters << toQString(nameFilter);
    }
    dialog.setNameFilters(filters);
    showDescriptionsAsGiven(dialog, m_filter);
    if (!m_initialDirectory.empty()) {
        dialog.setDirectory(toQString(m_initialDirectory));
    }
    // A name with wildcards only chooses the filter; a plain name is proposed.
    if (!m_fileName.empty() && m_fileName.find_first_of("*?") == std::string::npos) {
        dialog.selectFile(toQString(m_fileName));
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return IDCANCEL;
    }
    choosePath(dialog.selectedFiles().constFirst().toStdString());
    enterFolderOf(m_pathName);
    return IDOK;
}

}  // namespace ui
