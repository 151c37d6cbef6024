// SPDX-License-Identifier: Apache-2.0
// PanelForms.h - the settings pages of the main window: the page objects,
// made once and kept as long as the window, and the page table that says
// everything else the window knows of each page.
//
//   PanelForms m_forms;                       // a member of the main window
//   m_forms.Create(tabParent);                // in OnInitDialog: pages at (7, 37)
//   m_forms.ShowPage(tabIndex);               // when the tab selection changes
//   m_forms.ShowImage(m_imageCurrent);        // ShowImage
//   m_forms.Set().CollectImage(m_imageCurrent);  // CollectImage
//   m_forms.m_formIp.m_nPortCheck = 1;        // before a checking collection
//
// Only the first page is built with the window. The others start hidden and
// are built together, in tab order, when one of them is first wanted (shown,
// handed out by Page, or exchanged through Set); each then shows the image
// last given to ShowImage, so a page looks and behaves as if it had been
// built with the window.
//
// A new page: its object below, its row in kSettingsPages; the tab, the
// menu item, its key, its picture and the exchange of values follow.
#pragma once

#include "CForm_DIPSW.h"
#include "CForm_IP.h"
#include "CForm_Param.h"
#include "CForm_Param2.h"
#include "CForm_Set.h"
#include "FormTemplates.h"
#include "MainWindowResource.h"
#include "SettingsFormSet.h"

#include <Qt>

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

class QWidget;

struct SettingsPageParts;

class PanelForms {
public:
    PanelForms() = default;
    PanelForms(const PanelForms&) = delete;
    PanelForms& operator=(const PanelForms&) = delete;

    // Creates the first page as a child window of parent, at its template's
    // place, and shows it; the other pages are built inside parent when first
    // wanted. A page whose template was never registered stops the program
    // (ui/MissingResource.h).
    void Create(QWidget* parent);

    // Shows the page at index (tab order) and hides the others; an index
    // outside the tabs hides all of them. Values are neither shown nor
    // collected.
    void ShowPage(std::size_t index);

    // The page at index (tab order), built, or nullptr.
    ui::Dialog* Page(std::size_t index);

    // Shows the image in the pages, in tab order; a page built later shows
    // it when it is built.
    void ShowImage(const SettingsImage& image);

    // The exchange of an image with all the pages, built, in tab order.
    SettingsFormSet Set();

    CForm_Param m_formParam;
    CForm_Param2 m_formParam2;
    CForm_Set m_formSet;
    CForm_IP m_formIp;
    CForm_DIPSW m_formDipsw;

private:
    // Builds the page at index inside m_parent.
    SettingsPageParts CreatePage(std::size_t index);
    // Builds the pages after the first, hidden, each showing m_shownImage.
    void BuildOtherPages();

    QWidget* m_parent = nullptr;
    bool m_otherPagesBuilt = false;
    // The image the other pages show when they are built.
    std::optional<SettingsImage> m_shownImage;
};

// A page object seen both ways: as the dialog on its tab and as the form
// that shows and collects values.
struct SettingsPageParts {
    ui::Dialog& dialog;
    SettingsForm& form;
};

template <auto member>
SettingsPageParts PartsOf(PanelForms& forms) {
    auto& page = forms.*member;
    return {page, page};
}

// One row per page, in tab order.
struct SettingsPage {
    SettingsPageParts (*page)(PanelForms&);
    const ui::DialogTemplate& (*pageTemplate)();
    std::string_view tabTitle;
    int tabPicture;  // index into the tab pictures, bitmap IDB_TABS
    // The menu command that selects the tab, its menu text and its key
    // (Ctrl + key).
    int showCommand;
    std::string_view menuText;
    Qt::Key key;
    int menuPicture;  // the bitmap of that menu item
    // False for a page that only shows values: its controls are never
    // collected into the image.
    bool editsValues;
};

inline constexpr std::array kSettingsPages = {
    SettingsPage{&PartsOf<&PanelForms::m_formParam>, &ParamFormTemplate, "パラメータ設定1", 0, ID_SHOW_PARAM,
                 "パラメータ設定1(&P)\tCtrl+P", Qt::Key_P, 192, true},
    SettingsPage{&PartsOf<&PanelForms::m_formParam2>, &Param2FormTemplate, "パラメータ設定2", 1,
                 ID_SHOW_PARAM2, "パラメータ設定2(&Q)\tCtrl+Q", Qt::Key_Q, 217, true},
    SettingsPage{&PartsOf<&PanelForms::m_formSet>, &AdjustFormTemplate, "微調整設定  ", 2, ID_SHOW_ADJUST,
                 "微調整設定(&K)\tCtrl+K", Qt::Key_K, 167, true},
    SettingsPage{&PartsOf<&PanelForms::m_formIp>, &IpFormTemplate, "IPアドレス設定", 3, ID_SHOW_IP,
                 "IPアドレス設定(&A)\tCtrl+A", Qt::Key_A, 166, true},
    SettingsPage{&PartsOf<&PanelForms::m_formDipsw>, &DipSwitchFormTemplate, "DIPSW状態表示", 4,
                 ID_SHOW_DIPSW, "DIPSW状態表示(&G)\tCtrl+G", Qt::Key_G, 211, false},
};

inline constexpr std::size_t kSettingsPageCount = kSettingsPages.size();
