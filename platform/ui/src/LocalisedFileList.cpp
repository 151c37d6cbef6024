// SPDX-License-Identifier: Apache-2.0
#include "LocalisedFileList.h"

#include <QDateTime>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QListView>
#include <QLocale>
#include <QRegularExpression>
#include <QTreeView>

#include <algorithm>

namespace ui {
namespace {

// The columns of the toolkit's file system model.
constexpr int kSizeColumn = 1;
constexpr int kDateColumn = 3;

// The widest date the list shows: every digit the font's widest one.
QString widestDate(const QFontMetrics& metrics) {
    QChar widestDigit = '0';
    for (char digit = '1'; digit <= '9'; ++digit) {
        if (metrics.horizontalAdvance(QChar(digit)) > metrics.horizontalAdvance(widestDigit)) {
            widestDigit = QChar(digit);
        }
    }
    QString date = QLocale().toString(QDateTime(QDate(2000, 12, 28), QTime(20, 58)), QLocale::ShortFormat);
    return date.replace(QRegularExpression(QStringLiteral("\\d")), widestDigit);
}

}  // namespace

QVariant LocalisedFileList::data(const QModelIndex& index, int role) const {
    const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
    if (files == nullptr || role != Qt::DisplayRole ||
        (index.column() != kSizeColumn && index.column() != kDateColumn)) {
        return QIdentityProxyModel::data(index, role);
    }
    const QModelIndex source = mapToSource(index);
    if (index.column() == kDateColumn) {
        return QLocale().toString(files->lastModified(source), QLocale::ShortFormat);
    }
    // Folders show no size.
    return files->isDir(source) ? QString() : QLocale().formattedDataSize(files->size(source));
}

void fitToLocalisedTexts(QFileDialog& dialog) {
    if (auto* list = dialog.findChild<QTreeView*>(QStringLiteral("treeView"))) {
        // A cell keeps the style's focus margin and a pixel on both sides of its text.
        const int cellMargin = list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1;
        const int wanted =
            list->fontMetrics().horizontalAdvance(widestDate(list->fontMetrics())) + 2 * cellMargin;
        list->header()->resizeSection(kDateColumn,
                                      std::max(wanted, list->header()->sectionSize(kDateColumn)));
    }
    if (auto* places = dialog.findChild<QListView*>(QStringLiteral("sidebar"))) {
        places->setMinimumWidth(places->sizeHintForColumn(0) + 2 * places->frameWidth());
    }
}

}  // namespace ui
