// SPDX-License-Identifier: Apache-2.0
#pragma once
// The four-field dotted-quad address input. Each field takes 0 to 255 (a
// larger number is corrected to 255); an empty field reads as 0. Typing a
// third digit, '.' or a blank in a field moves the focus to the next one; a
// '.' or blank typed right after a third digit moved it on is swallowed, so
// that a dotted address typed key by key lands field by field. A field
// entered other than by a click has its text selected, so the first digit
// typed replaces it. Backspace in an empty field goes back to the previous
// one.

#include <QWidget>

#include <array>
#include <cstdint>

class QLineEdit;

namespace ui {

class IpAddressControl : public QWidget {
    Q_OBJECT

public:
    using Octets = std::array<std::uint8_t, 4>;  // first octet first

    explicit IpAddressControl(QWidget* parent = nullptr);

    // Fills all four fields.
    void SetAddress(const Octets& octets);
    // The four fields, an empty field as 0.
    Octets GetAddress() const;
    // How many fields hold a number (the answer of the address query).
    int NonBlankFieldCount() const;
    // Empties all four fields.
    void ClearAddress();
    // True when all four fields are empty.
    bool IsBlank() const;
    // Gives the focus to field 0 to 3, its text selected.
    void SetFieldFocus(int field);

    // One field's editor (0 to 3), for typing into it.
    QLineEdit* field(int index) const;

    // Names the control and each of its fields for a screen reader; a field is
    // described by its place ("第1フィールド" to "第4フィールド").
    void setAccessibleNames(const QString& name);

signals:
    // Any field's text changed, by the user or the program.
    void addressChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void onFieldEdited(int index);
    std::array<QLineEdit*, 4> m_fields{};
    // The field the control moved into by itself after a third digit, until
    // the next key in it or until it loses the focus; -1 for none.
    int m_movedOnInto = -1;
};

}  // namespace ui
