// SPDX-License-Identifier: Apache-2.0
#include "PanelForms.h"

#include <QDialog>

bool PanelForms::Create(QWidget* parent) {
    for (std::size_t i = 0; i < SettingsFormSet::kFormCount; ++i) {
        if (!Page(i)->Create(parent)) {
            return false;
        }
    }
    ShowPage(0);
    return true;
}

void PanelForms::ShowPage(std::size_t index) {
    for (std::size_t i = 0; i < SettingsFormSet::kFormCount; ++i) {
        if (QDialog* page = Page(i)->window()) {
            page->setVisible(i == index);
        }
    }
}

ui::Dialog* PanelForms::Page(std::size_t index) {
    ui::Dialog* const pages[SettingsFormSet::kFormCount] = {&m_formParam, &m_formParam2, &m_formSet,
                                                            &m_formIp, &m_formDipsw};
    return index < SettingsFormSet::kFormCount ? pages[index] : nullptr;
}

SettingsFormSet PanelForms::Set() {
    return SettingsFormSet({&m_formParam, &m_formParam2, &m_formSet, &m_formIp, &m_formDipsw});
}
