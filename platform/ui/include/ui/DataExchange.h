// SPDX-License-Identifier: Apache-2.0
#pragma once
// Data exchange between a dialog's members and its controls, run by
// Dialog::UpdateData through the dialog's DoDataExchange.

#include <string>
#include <string_view>

namespace ui {

class Dialog;

class DataExchange {
public:
    // The framework's message for a field that holds no integer.
    static constexpr std::string_view kIntegerExpected = "整数を入力してください。";

    DataExchange(Dialog& dialog, bool saveAndValidate);

    // True: controls -> members; false: members -> controls.
    bool saving() const { return m_saving; }

    // Radio group starting at the button firstButtonId: the index, in template
    // order, of the checked radio button among the radio buttons from that one
    // up to the next control that starts a group. Loading checks the button with
    // that index and clears the rest, so a value that matches no button leaves
    // the whole group unchecked. Saving a group with no checked button leaves
    // index as it is: the value loaded into it, which the user cannot have
    // changed, since no click leaves a group without a checked button.
    void Radio(int firstButtonId, int& index);

    // Text of an edit, static or button (UTF-8).
    void Text(int controlId, std::string& text);

    // Integer field. Saving accepts optional blanks around an optional sign and
    // decimal digits within the int range; anything else leaves value
    // unchanged and fails the exchange (failed(), failedControlId()): the field
    // is reported to the user with the framework's own message box
    // (kIntegerExpected, titled with the application's name, exclamation icon)
    // and the fields after it are not taken, so no member changes behind a
    // refused one.
    void Integer(int controlId, int& value);

    // Drop-down list: saving gives the selected item's text or an empty text;
    // loading selects the item whose text equals text exactly, or none.
    void ComboText(int controlId, std::string& text);

    bool failed() const { return m_failedControlId != 0; }
    // A saving exchange stops at its first failing field.
    bool stopped() const { return m_saving && failed(); }
    int failedControlId() const { return m_failedControlId; }

private:
    Dialog& m_dialog;
    bool m_saving;
    int m_failedControlId = 0;
};

}  // namespace ui
