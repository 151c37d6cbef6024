// SPDX-License-Identifier: Apache-2.0
#include "ui/StatusBarCtrl.h"

#include "AccessibleControls.h"
#include "ui/Dialog.h"

#include <QLabel>
#include <QWidget>

namespace ui {

StatusBarCtrl::StatusBarCtrl() = default;

// The widget is held by QPointer, so data() is null once the parent has deleted it, and this
// delete does nothing.
StatusBarCtrl::~StatusBarCtrl() {
    delete m_control.data();
}

void StatusBarCtrl::Create(Dialog& owner, int id) {
    // Creating again replaces the bar; the old labels are its children and go with it.
    delete m_control.data();
    QWidget* parent = owner.clientArea();
    m_control = new StatusBarWidget(parent);
    m_control->setObjectName(QString::number(id));
    // The bar is one font line plus 8 pixels tall: a 13-pixel font gives 21. It spans the full
    // client width at the bottom edge.
    const int height = m_control->fontMetrics().height() + 8;
    m_control->setGeometry(0, parent->height() - height, parent->width(), height);
    // Cleared before SetParts so that no texts are carried over from the old bar's labels.
    m_parts.clear();
    SetParts({-1});
    m_control->show();
}

int StatusBarCtrl::width() const {
    return m_control ? m_control->width() : 0;
}

// Keeps the texts of existing parts by index, rebuilds every label, then restores them. Parts
// beyond the old count start empty.
void StatusBarCtrl::SetParts(const std::vector<int>& rightEdges) {
    if (!m_control) {
        return;
    }
    std::vector<std::string> texts;
    for (int i = 0; i < GetParts(); ++i) {
        texts.push_back(GetText(i));
    }
    for (const QPointer<QLabel>& part : m_parts) {
        delete part.data();
    }
    m_parts.clear();
    int left = 0;
    for (std::size_t i = 0; i < rightEdges.size(); ++i) {
        // A negative edge runs to the bar's width, and an edge left of the previous one gives a
        // zero-width part. For example, {100, 250, -1} on a 400-pixel bar gives [0,100), [100,250)
        // and [250,400).
        const int right = rightEdges[i] < 0 ? m_control->width() : std::max(left, rightEdges[i]);
        auto* part = new QLabel(m_control);
        part->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        part->setGeometry(left, 1, right - left, m_control->height() - 1);
        part->setTextFormat(Qt::PlainText);
        part->setIndent(2);
        part->show();
        m_parts.emplace_back(part);
        if (i < texts.size()) {
            // Called only after the label has been appended, so the index check in SetText passes.
            SetText(static_cast<int>(i), texts[i]);
        }
        left = right;
    }
}

void StatusBarCtrl::SetText(int part, const std::string& text) {
    if (part < 0 || part >= GetParts() || !m_parts[static_cast<std::size_t>(part)]) {
        return;
    }
    QLabel* label = m_parts[static_cast<std::size_t>(part)];
    label->setText(QString::fromStdString(text));
    // The accessible name follows the visible text, so screen readers announce the current
    // contents.
    label->setAccessibleName(label->text());
}

std::string StatusBarCtrl::GetText(int part) const {
    if (part < 0 || part >= GetParts() || !m_parts[static_cast<std::size_t>(part)]) {
        return {};
    }
    return m_parts[static_cast<std::size_t>(part)]->text().toStdString();
}

QRect StatusBarCtrl::GetRect(int part) const {
    if (part < 0 || part >= GetParts() || !m_parts[static_cast<std::size_t>(part)]) {
        return {};
    }
    return m_parts[static_cast<std::size_t>(part)]->geometry();
}

}  // namespace ui
