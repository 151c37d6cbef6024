// SPDX-License-Identifier: Apache-2.0
#include "ui/TabCtrl.h"

#include <QSignalBlocker>
#include <QTabWidget>

namespace ui {

TabCtrl::TabCtrl(QTabWidget* control) : m_control(control) {}

// The first image sets the icon size for every tab; an empty list resets it to an invalid QSize.
void TabCtrl::SetImageList(std::vector<QPixmap> images) {
    m_images = std::move(images);
    m_control->setIconSize(m_images.empty() ? QSize() : m_images.front().size());
}

int TabCtrl::InsertItem(int index, std::string_view title, int image) {
    QIcon icon;
    // An image index outside the list inserts the tab without an icon.
    if (image >= 0 && static_cast<std::size_t>(image) < m_images.size()) {
        icon = QIcon(m_images[static_cast<std::size_t>(image)]);
    }
    // Blocks the widget's signals so that inserting, which may make the new tab current, sends no
    // change notice.
    const QSignalBlocker quiet(m_control);
    // The page stays empty: the dialog places its own page over the tab area.
    return m_control->insertTab(index, new QWidget(), icon,
                                QString::fromUtf8(title.data(), static_cast<qsizetype>(title.size())));
}

int TabCtrl::GetItemCount() const {
    return m_control->count();
}

int TabCtrl::GetCurSel() const {
    return m_control->currentIndex();
}

// Returns the previously selected index, or -1 without changing anything when index is out of
// range. Signals are blocked, so a programmatic selection notifies no one.
int TabCtrl::SetCurSel(int index) {
    if (index < 0 || index >= m_control->count()) {
        return -1;
    }
    const int previous = m_control->currentIndex();
    const QSignalBlocker quiet(m_control);
    m_control->setCurrentIndex(index);
    return previous;
}

}  // namespace ui
