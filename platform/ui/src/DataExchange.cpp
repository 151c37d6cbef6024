// SPDX-License-Identifier: Apache-2.0
#include "ui/DataExchange.h"

#include "ControlText.h"
#include "ui/Dialog.h"
#include "ui/MessageBox.h"
#include "ui/NumberText.h"
#include "ui/RadioGroup.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QCoreApplication>
#include <QRadioButton>

namespace ui {

// When saveAndValidate is true, values are read from the controls into the variables. When it is
// false, the variables are written into the controls.
DataExchange::DataExchange(Dialog& dialog, bool saveAndValidate)
    : m_dialog(dialog), m_saving(saveAndValidate) {}

// The group's members come from the template, starting at firstButtonId. Members that are not
// radio buttons are skipped, so index counts radio buttons only. Saving stores the position of the
// first checked button and leaves index unchanged when none is checked. Loading checks only the
// button at index, so -1 or an index out of range clears them all.
void DataExchange::Radio(int firstButtonId, int& index) {
    if (stopped()) {
        return;
    }
    // Without a template the group cannot be found, and nothing is exchanged either way.
    const DialogTemplate* dialogTemplate = m_dialog.dialogTemplate();
    if (dialogTemplate == nullptr) {
        return;
    }
    std::vector<QRadioButton*> buttons;
    for (const std::size_t member : radioGroupMembers(*dialogTemplate, firstButtonId)) {
        if (auto* button = qobject_cast<QRadioButton*>(m_dialog.controlAt(member))) {
            buttons.push_back(button);
        }
    }
    if (m_saving) {
        for (std::size_t i = 0; i < buttons.size(); ++i) {
            if (buttons[i]->isChecked()) {
                index = static_cast<int>(i);
                break;
            }
        }
        return;
    }
    // An exclusive group refuses to lose its last checked button; open it while
    // the buttons are set so that a value matching no button clears them all.
    std::vector<QButtonGroup*> groups;
    for (QRadioButton* button : buttons) {
        // Once the first button has opened its group, the group is no longer exclusive, so each
        // shared group is listed only once.
        if (QButtonGroup* group = button->group(); group != nullptr && group->exclusive()) {
            group->setExclusive(false);
            groups.push_back(group);
        }
    }
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        buttons[i]->setChecked(static_cast<int>(i) == index);
    }
    for (QButtonGroup* group : groups) {
        group->setExclusive(true);
    }
}

// Passes the whole text through unchanged in either direction.
void DataExchange::Text(int controlId, std::string& text) {
    if (stopped()) {
        return;
    }
    if (m_saving) {
        text = m_dialog.GetDlgItemText(controlId);
    } else {
        m_dialog.SetDlgItemText(controlId, text);
    }
}

// Loading writes the decimal form without checking stopped. Saving parses the control's text; on
// failure it records the control, shows an exclamation box titled with the application name, and
// leaves value unchanged.
void DataExchange::Integer(int controlId, int& value) {
    if (!m_saving) {
        m_dialog.SetDlgItemText(controlId, std::to_string(value));
        return;
    }
    if (stopped()) {
        return;
    }
    if (const auto parsed = parseInteger(m_dialog.GetDlgItemText(controlId))) {
        value = *parsed;
    } else {
        m_failedControlId = controlId;
        MessageBox(std::string(kIntegerExpected), QCoreApplication::applicationName().toStdString(),
                   MB_OK | MB_ICONEXCLAMATION, m_dialog.window());
    }
}

// Saving reads the selected item's text, which is empty with no selection. Loading selects the
// item with exactly that text, or none, and does nothing when the id does not give a combo box.
void DataExchange::ComboText(int controlId, std::string& text) {
    if (stopped()) {
        return;
    }
    if (m_saving) {
        text = controlText(m_dialog.GetDlgItemAs<QComboBox>(controlId));
    } else if (auto* combo = m_dialog.GetDlgItemAs<QComboBox>(controlId)) {
        setControlText(combo, text);
    }
}

}  // namespace ui
