// SPDX-License-Identifier: Apache-2.0
#include "LocalisedFileList.h"

#include <QFileSystemModel>
#include <QLocale>

namespace ui {
namespace {

// The columns of the toolkit's file system model.
constexpr int kSizeColumn = 1;
constexpr int kDateColumn = 3;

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

}  // namespace ui
