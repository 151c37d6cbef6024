// SPDX-License-Identifier: Apache-2.0
// The file dialog: filters, default extension and the scripted seam.
#include "ModalDriver.h"
#include "ui/FileDialog.h"
#include "ui/UiScript.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <optional>

namespace {

// Puts the current directory back when a test has moved it.
class CurrentDirectoryKeeper {
public:
    // Saves the current directory when constructed and restores it when destroyed. Copying is
    // deleted so the restore runs exactly once.
    CurrentDirectoryKeeper() : m_previous(QDir::currentPath()) {}
    ~CurrentDirectoryKeeper() { QDir::setCurrent(m_previous); }
    CurrentDirectoryKeeper(const CurrentDirectoryKeeper&) = delete;
    CurrentDirectoryKeeper& operator=(const CurrentDirectoryKeeper&) = delete;

private:
    QString m_previous;
};

// As the cases show, a description without parentheses gets its patterns appended, joined by
// spaces; "*.*" appears as "*"; and a filter without the closing || is still read. Empty input, or
// "||" alone, gives no filters.
TEST(FileDialogFilter, EntriesBecomeNameFiltersThatMatchLikeTheSystemDialog) {
    struct Case {
        std::string filter;
        std::vector<std::string> nameFilters;
    };
    const Case cases[] = {
        {"TG設定ファイル (*.dat)|*.dat|すべてのﾌｧｲﾙ (*.*)|*.*||",
         {"TG設定ファイル (*.dat)", "すべてのﾌｧｲﾙ (*)"}},
        {"Text|*.txt;*.log||", {"Text (*.txt *.log)"}},
        {"Data|*.dat", {"Data (*.dat)"}},
        {"", {}},
        {"||", {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ui::nameFiltersOf(c.filter), c.nameFilters) << c.filter;
    }
}

// The arguments are, in order: open (false makes this a save dialog), the default extension, the
// initial name, the flags and the filter string.
TEST(FileDialogSeam, ScriptedChoiceGetsTheDefaultExtensionOrCancels) {
    const CurrentDirectoryKeeper keeper;
    std::vector<std::string> failures;
    {
        ui::UiScript script([&](const std::string& m) { failures.push_back(m); });
        // The extension is added only when the last path component has no dot. The dot in
        // "a.folder" does not count.
        const std::pair<std::string, std::string> cases[] = {
            {"/tmp/settings", "/tmp/settings.dat"},
            {"/tmp/settings.bin", "/tmp/settings.bin"},
            {"/tmp/a.folder/settings", "/tmp/a.folder/settings.dat"},
        };
        for (const auto& [chosen, path] : cases) {
            ui::FileDialog dialog(false, "dat", "*.dat", ui::OFN_HIDEREADONLY | ui::OFN_OVERWRITEPROMPT,
                                  "D|*.dat||");
            dialog.setInitialDirectory("/opt/panel");
            // The callback sees the dialog as DoModal left it, before the scripted choice comes
            // back as its result.
            script.expectFileDialog(chosen, [](ui::FileDialog& seen) {
                EXPECT_FALSE(seen.isOpenDialog());
                EXPECT_EQ(seen.initialDirectory(), "/opt/panel");
                EXPECT_EQ(seen.flags(), ui::OFN_HIDEREADONLY | ui::OFN_OVERWRITEPROMPT);
            });
            EXPECT_EQ(dialog.DoModal(), ui::IDOK);
            EXPECT_EQ(dialog.GetPathName(), path);
        }
        ui::FileDialog dialog(true, "dat", "*.dat", 0, "D|*.dat||");
        script.expectFileDialog(std::nullopt);
        EXPECT_EQ(dialog.DoModal(), ui::IDCANCEL);
        EXPECT_TRUE(failures.empty());
        // With nothing queued, DoModal cancels. The "unexpected file dialog" failure is checked
        // only after the script's scope has closed.
        EXPECT_EQ(dialog.DoModal(), ui::IDCANCEL);  // nothing queued
    }
    EXPECT_EQ(failures, std::vector<std::string>{"unexpected file dialog"});
}

TEST(FileDialogSeam, ChoiceMakesItsFolderTheCurrentDirectory) {
    const CurrentDirectoryKeeper keeper;
    QTemporaryDir start;
    QTemporaryDir other;
    ASSERT_TRUE(start.isValid() && other.isValid());
    ASSERT_TRUE(QDir(other.path()).mkdir(QStringLiteral("sub")));
    const std::string sub = QDir(other.path()).filePath(QStringLiteral("sub")).toStdString();
    struct Case {
        const char* what;
        std::optional<std::string> chosen;
        QString currentAfter;
    };
    // The current directory moves only to the folder of a chosen path, and only when that folder
    // exists. Cancelling, giving a bare name, or choosing a folder that does not exist all leave
    // it at start.
    const Case cases[] = {
        {"cancelled", std::nullopt, start.path()},
        {"a file in another folder", sub + "/settings.dat", QString::fromStdString(sub)},
        {"a name without folder", "settings", start.path()},
        {"a folder that does not exist", sub + "/gone/settings", start.path()},
    };
    std::vector<std::string> failures;
    ui::UiScript script([&](const std::string& m) { failures.push_back(m); });
    for (const auto& c : cases) {
        // Every case starts from the same directory, so the previous case's move does not carry
        // over.
        ASSERT_TRUE(QDir::setCurrent(start.path()));
        script.expectFileDialog(c.chosen);
        ui::FileDialog dialog(true, "dat", "*.dat", ui::OFN_HIDEREADONLY | ui::OFN_OVERWRITEPROMPT,
                              "D|*.dat||");
        dialog.DoModal();
        EXPECT_EQ(QDir(QDir::currentPath()), QDir(c.currentAfter)) << c.what;
    }
    EXPECT_TRUE(failures.empty());
}

TEST(RealFileDialog, SaveDialogOffersTheFiltersInTheFolderAndAddsTheExtension) {
    const CurrentDirectoryKeeper keeper;
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    ui::FileDialog dialog(false, "dat", "*.dat", ui::OFN_HIDEREADONLY | ui::OFN_OVERWRITEPROMPT,
                          "TG設定ファイル (*.dat)|*.dat|すべてのﾌｧｲﾙ (*.*)|*.*||");
    dialog.setInitialDirectory(folder.path().toStdString());
    QStringList filters;
    QStringList shownFilters;
    QString directory;
    // onNextModal hands the next modal window to this callback. The returned driver is kept alive
    // until DoModal has returned.
    const auto driver = onNextModal([&](QWidget& modal) {
        auto* files = qobject_cast<QFileDialog*>(&modal);
        if (files == nullptr) {
            ADD_FAILURE() << "the modal window is no file dialog";
            // Closing the window makes DoModal return even when the wrong window came up, instead
            // of waiting for input.
            static_cast<QDialog&>(modal).done(0);
            return;
        }
        filters = files->nameFilters();
        // If the type list cannot be found, shownFilters stays empty and the expectation below
        // fails.
        if (auto* types = files->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"))) {
            for (int i = 0; i < types->count(); ++i) {
                shownFilters << types->itemText(i);
            }
        }
        directory = files->directory().path();
        files->selectFile(QStringLiteral("settings"));
        static_cast<QDialog*>(files)->accept();  // the dialog's own accept, reached through its base
    });
    ASSERT_EQ(dialog.DoModal(), ui::IDOK);
    // The dialog is given "(*)" as its filter but shows the descriptions unchanged, which is why
    // the two lists differ.
    EXPECT_EQ(filters,
              (QStringList{QStringLiteral("TG設定ファイル (*.dat)"), QStringLiteral("すべてのﾌｧｲﾙ (*)")}));
    // Listed with the descriptions exactly as given.
    EXPECT_EQ(shownFilters,
              (QStringList{QStringLiteral("TG設定ファイル (*.dat)"), QStringLiteral("すべてのﾌｧｲﾙ (*.*)")}));
    EXPECT_EQ(QDir(directory), QDir(folder.path()));
    EXPECT_EQ(dialog.GetPathName(),
              QDir(folder.path()).filePath(QStringLiteral("settings.dat")).toStdString());
    EXPECT_EQ(QDir(QDir::currentPath()), QDir(folder.path()));
}

// The default extension goes only to a new name without a dot; an existing
// file is the file chosen, in the real dialog as in the seam, and a save asks
// before replacing the file that will really be written.
TEST(RealFileDialog, ExistingFileIsTakenAsNamedAndTheSaveQuestionNamesTheRealTarget) {
    const CurrentDirectoryKeeper keeper;
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // Four empty files: "both" and "both.dat" both exist, while "noext" and "only.dat" each exist
    // under one name only.
    for (const char* existing : {"noext", "both", "both.dat", "only.dat"}) {
        QFile file(QDir(folder.path()).filePath(QString::fromLatin1(existing)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    struct Case {
        bool open;
        const char* typed;
        const char* chosen;    // the path the dialog gives, in the folder
        const char* question;  // the file the replace question names, or none
    };
    const Case cases[] = {
        {true, "noext", "noext", nullptr},          {true, "both", "both", nullptr},
        {true, "only", "only.dat", nullptr},        {false, "noext", "noext", "noext"},
        {false, "only", "only.dat", "only.dat"},    {false, "fresh", "fresh.dat", nullptr},
        {false, "fresh.txt", "fresh.txt", nullptr},
    };
    const std::string folderPath = folder.path().toStdString();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.open ? "open " : "save ") + c.typed);
        // pathChosenFor alone must agree with the real dialog. "only" becomes "only.dat" because
        // only that file exists; "both" and "noext" exist as typed and are kept; "fresh" is new
        // and gets .dat added.
        EXPECT_EQ(ui::pathChosenFor(folderPath + "/" + c.typed, "dat"), folderPath + "/" + c.chosen);

        ui::FileDialog dialog(c.open, "dat", "*.dat", ui::OFN_HIDEREADONLY | ui::OFN_OVERWRITEPROMPT,
                              "TG設定ファイル (*.dat)|*.dat|すべてのﾌｧｲﾙ (*.*)|*.*||");
        dialog.setInitialDirectory(folderPath);
        QStringList questions;
        // Holds the inner driver. It is reset at the end of each case so it cannot catch a modal
        // window in the next one.
        std::unique_ptr<QTimer> answerer;
        const auto driver = onNextModal([&](QWidget& modal) {
            auto* files = qobject_cast<QFileDialog*>(&modal);
            ASSERT_NE(files, nullptr);
            // A replace question comes up inside accept; it is answered Yes.
            answerer = onNextModal([&](QWidget& question) {
                if (auto* box = qobject_cast<QMessageBox*>(&question)) {
                    questions << box->text();
                    box->button(QMessageBox::Yes)->click();
                }
            });
            files->selectFile(QString::fromLatin1(c.typed));
            static_cast<QDialog*>(files)->accept();
            // A dialog still visible after accept did not take the choice. Rejecting it lets
            // DoModal return, so the case fails instead of hanging.
            if (files->isVisible()) {
                ADD_FAILURE() << "the dialog refused the choice";
                files->reject();
            }
        });
        ASSERT_EQ(dialog.DoModal(), ui::IDOK);
        EXPECT_EQ(dialog.GetPathName(), folderPath + "/" + c.chosen);
        if (c.question == nullptr) {
            EXPECT_TRUE(questions.isEmpty()) << questions.join(u'|').toStdString();
        } else {
            ASSERT_EQ(questions.size(), 1);
            // The question must begin with the name of the file that will really be written,
            // followed by a space.
            EXPECT_TRUE(questions[0].startsWith(QString::fromLatin1(c.question) + u' '))
                << questions[0].toStdString();
        }
        answerer.reset();
    }
}

}  // namespace
