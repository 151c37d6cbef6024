// SPDX-License-Identifier: Apache-2.0
#include "PanelForms.h"

#include <QDialog>

void PanelForms::Create(QWidget* parent) {
    for (const SettingsPage& page : kSettingsPages) {
        page.page(*this).dialog.Create(parent);
    }
    ShowPage(0);
}

void PanelForms::ShowPage(std::size_t index) {
    for (std::size_t i = 0; i < kSettingsPageCount; ++i) {
        if (QDialog* window = Page(i)->window()) {
            window->setVisible(i == index);
        }
    }
}

ui::Dialog* PanelForms::Page(std::size_t index) {
    return index < kSettingsPageCount ? &kSettingsPages[index].page(*this).dialog : nullptr;
}

SettingsFormSet PanelForms::Set() {
    std::vector<SettingsFormSet::Entry> forms;
    for (const SettingsPage& page : kSettingsPages) {
        forms.push_back({&page.page(*this).form, page.editsValues});
    }
    return SettingsFormSet(std::move(forms));
}
