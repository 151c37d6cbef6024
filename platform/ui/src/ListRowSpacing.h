// SPDX-License-Identifier: Apache-2.0
#pragma once
// Rows of a list view as the platform's list view spaces them: the font's
// height and a blank line of pixels above and below, so that letters that
// reach below the line ("_", "g") stay clear of the next row's background.

#include <QStyledItemDelegate>

namespace ui {

class ListRowSpacing : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

}  // namespace ui
