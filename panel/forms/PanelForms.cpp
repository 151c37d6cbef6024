// SPDX-License-Identifier: Apache-2.0
#include "PanelForms.h"

#include <QDialog>
#include <QPointer>

void PanelForms::Create(QWidget* parent) {
    m_parent = parent;
    CreatePage(0);
    ShowPage(0);
}

// The page's window is named after its tab (without the title's padding),
// so that a screen reader says which page it is in.
SettingsPageParts PanelForms::CreatePage(std::size_t index) {
    const SettingsPage& page = kSettingsPages[index];
    const SettingsPageParts parts = page.page(*this);
    parts.dialog.Create(m_parent);
    parts.dialog.window()->setAccessibleName(
        QString::fromUtf8(page.tabTitle.data(), static_cast<qsizetype>(page.tabTitle.size())).trimmed());
    return parts;
}

// Built in tab order after the first page, as they would have been with the
// window, so the pages' windows keep the same order among the window's
// children (and in what a screen reader walks). Each page gives the focus to
// its first control as it is built; the focus goes back to where the user
// left it.
void PanelForms::BuildOtherPages() {
    if (m_otherPagesBuilt || m_parent == nullptr) {
        return;
    }
    m_otherPagesBuilt = true;
    QWidget* const window = m_parent->window();
    const QPointer<QWidget> focused = window->focusWidget();
    for (std::size_t i = 1; i < kSettingsPageCount; ++i) {
        const SettingsPageParts parts = CreatePage(i);
        parts.dialog.window()->setVisible(false);
        if (m_shownImage) {
            parts.form.ShowValues(*m_shownImage);
        }
    }
    m_shownImage.reset();
    if (QWidget* now = window->focusWidget(); now != focused) {
        if (focused != nullptr) {
            focused->setFocus(Qt::OtherFocusReason);
        } else {
            now->clearFocus();
        }
    }
}

void PanelForms::ShowPage(std::size_t index) {
    if (index != 0 && index < kSettingsPageCount) {
        BuildOtherPages();
    }
    for (std::size_t i = 0; i < kSettingsPageCount; ++i) {
        if (QDialog* window = kSettingsPages[i].page(*this).dialog.window()) {
            window->setVisible(i == index);
        }
    }
}

ui::Dialog* PanelForms::Page(std::size_t index) {
    if (index >= kSettingsPageCount) {
        return nullptr;
    }
    if (index != 0) {
        BuildOtherPages();
    }
    return &kSettingsPages[index].page(*this).dialog;
}

void PanelForms::ShowImage(const SettingsImage& image) {
    const bool othersWaiting = m_parent != nullptr && !m_otherPagesBuilt;
    for (std::size_t i = 0; i < kSettingsPageCount; ++i) {
        if (i == 0 || !othersWaiting) {
            kSettingsPages[i].page(*this).form.ShowValues(image);
        }
    }
    if (othersWaiting) {
        m_shownImage = image;
    }
}

SettingsFormSet PanelForms::Set() {
    BuildOtherPages();
    std::vector<SettingsFormSet::Entry> forms;
    for (const SettingsPage& page : kSettingsPages) {
        forms.push_back({&page.page(*this).form, page.editsValues});
    }
    return SettingsFormSet(std::move(forms));
}
