// SPDX-License-Identifier: Apache-2.0
#include "CForm_Set.h"

#include "FormResource.h"
#include "ui/DataExchange.h"
#include "ui/EditFit.h"
#include "ui/UpDownControl.h"

#include <QLineEdit>

CForm_Set::CForm_Set() : ui::Dialog(IDD_FORM_ADJUST) {}

bool CForm_Set::OnInitDialog() {
    ui::Dialog::OnInitDialog();
    // For each of the eight rows, the edit is widened to fit its widest possible text, and the
    // up-down gets its range.
    for (int element = 0; element < kAdjustRowCount; ++element) {
        if (auto* edit = GetDlgItemAs<QLineEdit>(IDC_ADJUST_EDIT[static_cast<std::size_t>(element)])) {
            const std::string_view widest = AdjustWidestText(element);
            ui::widenEditToShow(*edit,
                                QString::fromUtf8(widest.data(), static_cast<qsizetype>(widest.size())));
        }
        if (ui::UpDownControl* spin = SpinOf(element)) {
            const AdjustSpinRange range = AdjustSpinRangeOf(element);
            spin->SetRange32(range.lower, range.upper);
            // A position row's edit shows millimetres: an arrow steps on
            // from the typed distance in its own units of 0.1 mm.
            if (element >= kFirstPositionElement) {
                // Rows before kFirstPositionElement keep the up-down's default reading of its
                // buddy.
                spin->setBuddyReader(AdjustSpinStart);
            }
        }
    }
    return true;
}

void CForm_Set::ShowValues(const SettingsImage& image) {
    for (int element = 0; element < kAdjustRowCount; ++element) {
        // ShowAdjustValue splits the stored integer into a direction, the edit text and an up-down
        // position.
        const AdjustShown shown = ShowAdjustValue(element, image.Adjust(element));
        if (element >= kFirstPositionElement) {
            // Direction boxes exist only for position rows, so element 2 goes to
            // m_directionText[0] and element 7 to m_directionText[5].
            m_directionText[static_cast<std::size_t>(element - kFirstPositionElement)] = shown.direction;
        }
        m_editText[static_cast<std::size_t>(element)] = shown.text;
        // The up-down writes its own integer into the edit; the text replaces it below.
        if (ui::UpDownControl* spin = SpinOf(element)) {
            spin->SetPos32(shown.position);
        }
    }
    // All fourteen texts are written after every position is set, so the edits end with the
    // formatted text.
    UpdateData(false);
}

void CForm_Set::CollectValues(SettingsImage& image) {
    // Reads the edits and direction boxes into the members before converting them.
    UpdateData(true);
    for (int element = 0; element < kAdjustRowCount; ++element) {
        // Rows without a direction box pass an empty direction.
        const std::string direction =
            element >= kFirstPositionElement
                ? m_directionText[static_cast<std::size_t>(element - kFirstPositionElement)]
                : std::string();
        // Each element is converted from its own edit text and direction and always stored, so no
        // row is skipped.
        image.SetAdjust(
            element, CollectAdjustValue(element, m_editText[static_cast<std::size_t>(element)], direction));
    }
}

void CForm_Set::OnNotify(int controlId, ui::Notification notification) {
    for (int element = 0; element < kAdjustRowCount; ++element) {
        const auto row = static_cast<std::size_t>(element);
        // A text change on any row's edit runs the correction for that row.
        if (notification == ui::Notification::TextChanged && controlId == IDC_ADJUST_EDIT[row]) {
            CorrectEdit(element);
        } else if (notification == ui::Notification::Scrolled && controlId == IDC_ADJUST_SPIN[row] &&
                   element >= kFirstPositionElement) {
            // On a position row, a scroll replaces the up-down's integer in the edit with
            // AdjustSpinText of the new position.
            SetDlgItemText(IDC_ADJUST_EDIT[row], AdjustSpinText(SpinOf(element)->GetPos32()));
        }
    }
    // The base dialog still sees every notification after the row handling.
    ui::Dialog::OnNotify(controlId, notification);
}

void CForm_Set::DoDataExchange(ui::DataExchange& dx) {
    for (int element = 0; element < kAdjustRowCount; ++element) {
        const auto row = static_cast<std::size_t>(element);
        if (element >= kFirstPositionElement) {
            // Only position rows exchange a direction text; the row index is shifted by
            // kFirstPositionElement to reach its slot.
            dx.ComboText(IDC_ADJUST_DIRECTION[row - kFirstPositionElement],
                         m_directionText[row - kFirstPositionElement]);
        }
        dx.Text(IDC_ADJUST_EDIT[row], m_editText[row]);
    }
}

ui::UpDownControl* CForm_Set::SpinOf(int element) const {
    return GetDlgItemAs<ui::UpDownControl>(IDC_ADJUST_SPIN[static_cast<std::size_t>(element)]);
}

void CForm_Set::CorrectEdit(int element) {
    auto* edit = GetDlgItemAs<QLineEdit>(IDC_ADJUST_EDIT[static_cast<std::size_t>(element)]);
    if (edit == nullptr) {
        return;
    }
    const std::string text = edit->text().toStdString();
    // Nothing is written when CorrectAdjustText returns no value or the same text. Whether the
    // edit has focus is passed along with the text.
    if (const auto corrected = CorrectAdjustText(element, text, edit->hasFocus());
        corrected && *corrected != text) {
        // Runs this correction again, which lets the corrected text stand.
        edit->setText(QString::fromStdString(*corrected));
    }
}
