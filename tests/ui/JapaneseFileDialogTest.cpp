// SPDX-License-Identifier: Apache-2.0
// The toolkit's file dialog as the programs show it, run under the plain "C"
// locale: every word in it is Japanese, sizes and dates included, and the
// dates and place names are shown whole (the toolkit sizes their columns for
// the shorter English ones).
#include "ModalDriver.h"
#include "ui/ApplicationSetup.h"
#include "ui/FileDialog.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QListView>
#include <QLocale>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>

#include <gtest/gtest.h>

namespace {

constexpr int kWaitMs = 5000;
constexpr int kDateColumn = 3;

// The words a user reads in the dialog, apart from the file names, the
// folder path and the filter descriptions the program gives.
QStringList ShownWords(QFileDialog& dialog) {
    QStringList words;
    for (QWidget* widget : dialog.findChildren<QWidget*>()) {
        words << widget->toolTip();
        if (auto* label = qobject_cast<QLabel*>(widget)) {
            words << label->text();
        } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
            words << button->text();
        }
    }
    for (QAction* action : dialog.findChildren<QAction*>()) {
        words << action->text();
    }
    auto* view = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
    if (view != nullptr) {
        const QAbstractItemModel* model = view->model();
        for (int column = 0; column < model->columnCount(view->rootIndex()); ++column) {
            words << model->headerData(column, Qt::Horizontal).toString();
            for (int row = 0; column > 0 && row < model->rowCount(view->rootIndex()); ++row) {
                words << model->index(row, column, view->rootIndex()).data().toString();
            }
        }
    }
    words.removeAll(QString());
    return words;
}

TEST(JapaneseFileDialog, ShowsNoEnglishWordAndItsDatesAndPlacesWholeUnderTheCLocale) {
    ASSERT_EQ(QLocale::system().language(), QLocale::C) << "run with LC_ALL=C.UTF-8";
    ui::setUpApplication(*qApp, {"ＭＳ Ｐゴシック", 9});
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("フォルダ")));
    QFile file(QDir(folder.path()).filePath(QStringLiteral("設定.dat")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(220, '\0'));
    file.close();

    ui::FileDialog dialog(false, "dat", "*.dat", ui::OFN_HIDEREADONLY | ui::OFN_OVERWRITEPROMPT,
                          "TG設定ファイル (*.dat)|*.dat|すべてのﾌｧｲﾙ (*.*)|*.*||");
    dialog.setInitialDirectory(folder.path().toStdString());
    QStringList words;
    const auto driver = onNextModal([&](QWidget& modal) {
        auto* files = qobject_cast<QFileDialog*>(&modal);
        ASSERT_NE(files, nullptr);
        files->setViewMode(QFileDialog::Detail);
        auto* view = files->findChild<QTreeView*>(QStringLiteral("treeView"));
        ASSERT_NE(view, nullptr);
        // The list is filled in the background.
        EXPECT_TRUE(
            QTest::qWaitFor([&] { return view->model()->rowCount(view->rootIndex()) == 2; }, kWaitMs));
        words = ShownWords(*files);
        const QAbstractItemView* cells = view;  // the widths the cells ask for
        EXPECT_LE(cells->sizeHintForColumn(kDateColumn), view->header()->sectionSize(kDateColumn))
            << "dates cut short";
        auto* places = files->findChild<QListView*>(QStringLiteral("sidebar"));
        ASSERT_NE(places, nullptr);
        EXPECT_LE(places->sizeHintForColumn(0), places->viewport()->width()) << "places cut short";
        files->reject();
    });
    dialog.DoModal();

    ASSERT_FALSE(words.isEmpty());
    const QRegularExpression latinWord(QStringLiteral("[A-Za-z]{2,}"));
    for (const QString& word : words) {
        EXPECT_FALSE(latinWord.match(word).hasMatch()) << word.toStdString();
    }
    EXPECT_TRUE(words.contains(QStringLiteral("フォルダ")));
    EXPECT_TRUE(words.contains(QLocale().formattedDataSize(220))) << "220 in Japanese";
}

}  // namespace
