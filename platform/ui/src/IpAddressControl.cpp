// SPDX-License-Identifier: Apache-2.0
#include "ui/IpAddressControl.h"

#include "AccessibleControls.h"
#include "ui/NumberText.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QRegularExpressionValidator>
#include <QStyleOptionFrame>

#include <algorithm>

namespace ui {
namespace {

// The digits of one field, and the length at which typing moves on to the next field.
constexpr int kFieldDigits = 3;
constexpr int kLargestOctet = 255;

}  // namespace

IpAddressControl::IpAddressControl(QWidget* parent) : QWidget(parent) {
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(2, 1, 2, 1);
    layout->setSpacing(0);
    // One validator serves all four fields. It admits only 0 to 3 digits, so the 255 limit is
    // applied in onFieldEdited.
    auto* validator = new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,3}")), this);
    for (int i = 0; i < 4; ++i) {
        if (i > 0) {
            auto* dot = new QLabel(QStringLiteral("."), this);
            dot->setFocusPolicy(Qt::NoFocus);
            layout->addWidget(dot);
        }
        auto* field = new QLineEdit(this);
        field->setFrame(false);
        field->setAlignment(Qt::AlignCenter);
        field->setMaxLength(kFieldDigits);
        field->setValidator(validator);
        field->setFocusPolicy(Qt::ClickFocus);
        field->installEventFilter(this);
        field->setObjectName(QStringLiteral("field%1").arg(i));
        // textEdited fires only for the user's editing, so text set by SetAddress, ClearAddress or
        // the clamp in onFieldEdited never moves focus on. textChanged fires for those changes
        // too, so addressChanged is emitted for every change.
        connect(field, &QLineEdit::textEdited, this, [this, i] { onFieldEdited(i); });
        connect(field, &QLineEdit::textChanged, this, &IpAddressControl::addressChanged);
        layout->addWidget(field, 1);
        m_fields[static_cast<std::size_t>(i)] = field;
    }
    // Tab reaches the first field; the other fields are reached by typing.
    setFocusPolicy(Qt::StrongFocus);
    setFocusProxy(m_fields[0]);
    setAttribute(Qt::WA_InputMethodEnabled, false);
    installAccessibleControls();
}

void IpAddressControl::setAccessibleNames(const QString& name) {
    setAccessibleName(name);
    for (std::size_t i = 0; i < m_fields.size(); ++i) {
        m_fields[i]->setAccessibleName(name);
        m_fields[i]->setAccessibleDescription(QStringLiteral("第%1フィールド").arg(i + 1));
    }
}

// Each octet replaces its field's text. Because setText is not an edit, this emits addressChanged
// but never moves focus.
void IpAddressControl::SetAddress(const Octets& octets) {
    for (std::size_t i = 0; i < octets.size(); ++i) {
        m_fields[i]->setText(QString::number(octets[i]));
    }
}

IpAddressControl::Octets IpAddressControl::GetAddress() const {
    Octets octets{};
    for (std::size_t i = 0; i < octets.size(); ++i) {
        // A blank or unparsable field reads as 0, and values above 255 read as 255. For example,
        // fields "10", "", "300", "1" give 10.0.255.1.
        const int value = parseInteger(m_fields[i]->text().toStdString()).value_or(0);
        octets[i] = static_cast<std::uint8_t>(std::clamp(value, 0, kLargestOctet));
    }
    return octets;
}

int IpAddressControl::NonBlankFieldCount() const {
    int count = 0;
    for (const QLineEdit* field : m_fields) {
        count += field->text().isEmpty() ? 0 : 1;
    }
    return count;
}

void IpAddressControl::ClearAddress() {
    for (QLineEdit* field : m_fields) {
        field->clear();
    }
}

bool IpAddressControl::IsBlank() const {
    return NonBlankFieldCount() == 0;
}

// Indexes outside 0..3 are ignored. Selecting the text makes the next digit typed replace it.
void IpAddressControl::SetFieldFocus(int field) {
    if (field < 0 || field > 3) {
        return;
    }
    QLineEdit* editor = m_fields[static_cast<std::size_t>(field)];
    editor->setFocus();
    editor->selectAll();
}

QLineEdit* IpAddressControl::field(int index) const {
    return index >= 0 && index < 4 ? m_fields[static_cast<std::size_t>(index)] : nullptr;
}

void IpAddressControl::onFieldEdited(int index) {
    QLineEdit* editor = m_fields[static_cast<std::size_t>(index)];
    // A typed "300" becomes "255". An empty field converts to 0 and is left alone.
    if (editor->text().toInt() > kLargestOctet) {
        editor->setText(QString::number(kLargestOctet));
    }
    // Focus moves on only when a third digit is typed at the end of the field. For example, "19"
    // followed by "2" moves to the next field and records it, so that a '.' typed straight after
    // is swallowed instead of skipping that field as well.
    if (editor->text().size() == kFieldDigits && editor->cursorPosition() == kFieldDigits && index < 3) {
        SetFieldFocus(index + 1);
        m_movedOnInto = index + 1;
    }
}

bool IpAddressControl::eventFilter(QObject* watched, QEvent* event) {
    // Finds which field sent the event. Events from any other object get the default handling.
    int index = 0;
    while (index < 4 && m_fields[static_cast<std::size_t>(index)] != watched) {
        ++index;
    }
    if (index == 4) {
        return QWidget::eventFilter(watched, event);
    }
    QLineEdit* editor = m_fields[static_cast<std::size_t>(index)];
    if (event->type() == QEvent::FocusIn) {
        // A field entered from the keyboard or by the program has its text
        // selected, so that the first digit typed replaces it; a click places
        // the cursor instead.
        if (static_cast<QFocusEvent*>(event)->reason() != Qt::MouseFocusReason) {
            editor->selectAll();
        }
        return QWidget::eventFilter(watched, event);
    }
    // Leaving the field forgets the automatic move, so a separator typed after coming back acts
    // normally.
    if (event->type() == QEvent::FocusOut && index == m_movedOnInto) {
        m_movedOnInto = -1;
    }
    if (event->type() != QEvent::KeyPress) {
        return QWidget::eventFilter(watched, event);
    }
    const auto* key = static_cast<QKeyEvent*>(event);
    // The separator typed after the third digit of a field is the one the
    // control already acted on when it moved on by itself.
    const bool justMovedOn = index == m_movedOnInto;
    // Any key clears the record, so only the very next key after the automatic move can be
    // swallowed.
    m_movedOnInto = -1;
    // While text is selected, neither flag holds, so the arrow keys and Backspace act inside the
    // field.
    const bool atStart = editor->cursorPosition() == 0 && !editor->hasSelectedText();
    const bool atEnd = editor->cursorPosition() == editor->text().size() && !editor->hasSelectedText();
    switch (key->key()) {
        case Qt::Key_Period:
        case Qt::Key_Space:
            if (index < 3 && !justMovedOn) {
                SetFieldFocus(index + 1);
            }
            // Period and space never reach the field's text. In the last field they do nothing.
            return true;
        case Qt::Key_Backspace:
        case Qt::Key_Left:
            if (atStart && index > 0) {
                QLineEdit* previous = m_fields[static_cast<std::size_t>(index - 1)];
                previous->setFocus();
                // The key is consumed, so a Backspace at the start of a field only moves to the
                // end of the previous field and deletes nothing.
                previous->setCursorPosition(static_cast<int>(previous->text().size()));
                return true;
            }
            break;
        case Qt::Key_Right:
            if (atEnd && index < 3) {
                QLineEdit* next = m_fields[static_cast<std::size_t>(index + 1)];
                next->setFocus();
                next->setCursorPosition(0);
                return true;
            }
            break;
        default:
            break;
    }
    return QWidget::eventFilter(watched, event);
}

// Draws one sunken line-edit panel behind the frameless fields and dots, so the four fields look
// like a single edit box.
void IpAddressControl::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    QStyleOptionFrame frame;
    frame.initFrom(this);
    frame.lineWidth = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &frame, this);
    frame.midLineWidth = 0;
    frame.state |= QStyle::State_Sunken;
    style()->drawPrimitive(QStyle::PE_PanelLineEdit, &frame, &painter, this);
}

}  // namespace ui
