// SPDX-License-Identifier: Apache-2.0
#include "RadioParamForm.h"

#include "ui/DataExchange.h"

#include <stdexcept>

// m_values starts at -1 for every parameter, which is what Value and CollectValues give before the
// first ShowValues. The span only views params, so that array must outlive the form.
RadioParamForm::RadioParamForm(int templateId, std::span<const RadioParam> params)
    : ui::Dialog(templateId), m_params(params), m_values(params.size(), -1) {}

void RadioParamForm::ShowValues(const SettingsImage& image) {
    for (std::size_t i = 0; i < m_params.size(); ++i) {
        // Copies by position i, keeping m_values parallel to m_params.
        m_values[i] = image.Param(m_params[i].element);
    }
    // OnValuesCopied runs between the copy and UpdateData(false), so a subclass can change the
    // members before they reach the buttons.
    OnValuesCopied();
    UpdateData(false);
}

void RadioParamForm::CollectValues(SettingsImage& image) {
    UpdateData(true);
    for (std::size_t i = 0; i < m_params.size(); ++i) {
        image.SetParam(m_params[i].element, m_values[i]);
    }
}

// A linear search where the first matching element wins.
int RadioParamForm::Value(int element) const {
    for (std::size_t i = 0; i < m_params.size(); ++i) {
        if (m_params[i].element == element) {
            return m_values[i];
        }
    }
    // An element that this page does not own throws rather than returning a value.
    throw std::out_of_range("parameter not on this page");
}

void RadioParamForm::DoDataExchange(ui::DataExchange& dx) {
    for (std::size_t i = 0; i < m_params.size(); ++i) {
        // Each radio group is bound through its first button's id to its own slot in m_values.
        dx.Radio(m_params[i].firstButtonId, m_values[i]);
    }
}
