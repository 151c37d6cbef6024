// SPDX-License-Identifier: Apache-2.0
// PanelForms.h - the five settings forms of the main window, in tab order,
// made once and kept as long as the window:
//
//   PanelForms m_forms;                       // a member of the main window
//   m_forms.Create(tabParent);                // in OnInitDialog: pages at (7, 37)
//   m_forms.ShowPage(tabIndex);               // when the tab selection changes
//   m_forms.Set().ShowImage(m_imageCurrent);  // ShowImage / CollectImage
//   m_forms.m_formIp.m_nPortCheck = 1;        // before a checking collection
#pragma once

#include "CForm_DIPSW.h"
#include "CForm_IP.h"
#include "CForm_Param.h"
#include "CForm_Param2.h"
#include "CForm_Set.h"
#include "SettingsFormSet.h"

#include <cstddef>

class QWidget;

class PanelForms {
public:
    PanelForms() = default;
    PanelForms(const PanelForms&) = delete;
    PanelForms& operator=(const PanelForms&) = delete;

    // Creates the five pages as child windows of parent, each at its
    // template's place; only the first one is shown. False when a template
    // is missing (RegisterFormTemplates not run).
    bool Create(QWidget* parent);

    // Shows the page at index (tab order) and hides the others; an index
    // outside the tabs hides all of them. Values are neither shown nor
    // collected.
    void ShowPage(std::size_t index);

    // The page at index (tab order), or nullptr.
    ui::Dialog* Page(std::size_t index);

    // The exchange of an image with the five forms, in tab order.
    SettingsFormSet Set();

    CForm_Param m_formParam;
    CForm_Param2 m_formParam2;
    CForm_Set m_formSet;
    CForm_IP m_formIp;
    CForm_DIPSW m_formDipsw;
};
