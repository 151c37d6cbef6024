// SPDX-License-Identifier: Apache-2.0
#pragma once
// The file dialog's list with sizes and dates written in the program's
// locale (QLocale's default) rather than the system's: the toolkit's file
// list formats those two columns in the system locale, which under a plain
// "C" locale gives "220 bytes" and English dates in an otherwise Japanese
// dialog.

#include <QIdentityProxyModel>

class QFileDialog;

namespace ui {

class LocalisedFileList : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    QVariant data(const QModelIndex& index, int role) const override;
};

// Widens the dialog's date column and its side bar of places for their texts
// in the program's locale: the toolkit sizes them for English dates and place
// names, and the Japanese ones are wider.
void fitToLocalisedTexts(QFileDialog& dialog);

}  // namespace ui
