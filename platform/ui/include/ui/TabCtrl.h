// SPDX-License-Identifier: Apache-2.0
#pragma once
// The tab control of a dialog template (ControlKind::TabControl) used as the
// platform's tab control: tabs with a title and a picture from an image list,
// and pages that are the dialog's own child dialogs placed over it (the tab
// control only draws the tabs and the frame). Selecting a tab from the
// program sends no notification; the user's choice sends SelectionChanged.

#include <QPixmap>

#include <string_view>
#include <vector>

class QTabWidget;

namespace ui {

class TabCtrl {
public:
    explicit TabCtrl(QTabWidget* control);

    void SetImageList(std::vector<QPixmap> images);
    // Inserts a tab before index (at the end when index is past it) with the
    // image of that index (none for an index outside the list); returns its
    // index.
    int InsertItem(int index, std::string_view title, int image);
    int GetItemCount() const;
    // The selected tab, -1 for none.
    int GetCurSel() const;
    // Selects the tab without a notification; returns the tab selected
    // before, or -1 for an index outside the tabs (nothing changes then).
    int SetCurSel(int index);

    QTabWidget* widget() const { return m_control; }

private:
    QTabWidget* m_control;
    std::vector<QPixmap> m_images;
};

}  // namespace ui
