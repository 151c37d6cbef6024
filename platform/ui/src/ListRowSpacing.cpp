// SPDX-License-Identifier: Apache-2.0
#include "ListRowSpacing.h"

#include <algorithm>

namespace ui {
namespace {

constexpr int kBlankLines = 2;  // one above the letters, one below

}  // namespace

QSize ListRowSpacing::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
    const QSize natural = QStyledItemDelegate::sizeHint(option, index);
    return {natural.width(), std::max(natural.height(), option.fontMetrics.height() + kBlankLines)};
}

}  // namespace ui
