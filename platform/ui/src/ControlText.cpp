// SPDX-License-Identifier: Apache-2.0
#include "ControlText.h"

#include "ui/IpAddressControl.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace ui {
namespace {

// Joins the four fields exactly as they stand, so an empty field leaves an empty part. The fields
// "192", "168", "" and "1" give "192.168..1".
QString addressText(const IpAddressControl& address) {
    QStringList fields;
    for (int i = 0; i < 4; ++i) {
        fields << address.field(i)->text();
    }
    return fields.join('.');
}

}  // namespace

// Tries each widget class in turn and uses the first that matches. A null control or an unknown
// kind yields an empty string. The result is converted to UTF-8.
std::string controlText(const QWidget* control) {
    QString text;
    if (const auto* label = qobject_cast<const QLabel*>(control)) {
        text = label->text();
    } else if (const auto* edit = qobject_cast<const QLineEdit*>(control)) {
        text = edit->text();
    } else if (const auto* plain = qobject_cast<const QPlainTextEdit*>(control)) {
        // A multi-line edit ends its lines with CR LF, as it takes them.
        text = plain->toPlainText().replace('\n', QStringLiteral("\r\n"));
    } else if (const auto* button = qobject_cast<const QAbstractButton*>(control)) {
        text = button->text();
    } else if (const auto* frame = qobject_cast<const QGroupBox*>(control)) {
        text = frame->title();
    } else if (const auto* combo = qobject_cast<const QComboBox*>(control)) {
        // A combo box with no selected item gives empty text, even when it has items.
        text = combo->currentIndex() >= 0 ? combo->currentText() : QString();
    } else if (const auto* address = qobject_cast<const IpAddressControl*>(control)) {
        text = addressText(*address);
    }
    return text.toStdString();
}

// The text is read as UTF-8. Widgets of any other kind are left unchanged.
void setControlText(QWidget* control, const std::string& text) {
    const QString value = QString::fromStdString(text);
    if (auto* label = qobject_cast<QLabel*>(control)) {
        label->setText(value);
    } else if (auto* edit = qobject_cast<QLineEdit*>(control)) {
        edit->setText(value);
    } else if (auto* plain = qobject_cast<QPlainTextEdit*>(control)) {
        plain->setPlainText(value);
    } else if (auto* button = qobject_cast<QAbstractButton*>(control)) {
        button->setText(value);
    } else if (auto* frame = qobject_cast<QGroupBox*>(control)) {
        frame->setTitle(value);
    } else if (auto* combo = qobject_cast<QComboBox*>(control)) {
        // findText returns -1 when no item matches exactly and with the same case, and index -1
        // clears the selection.
        combo->setCurrentIndex(combo->findText(value, Qt::MatchExactly | Qt::MatchCaseSensitive));
    }
}

}  // namespace ui
