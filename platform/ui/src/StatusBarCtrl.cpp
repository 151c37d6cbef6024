#include "ui/StatusBarCtrl.h"

#include "ui/Dialog.h"

#include <QLabel>

namespace ui {

StatusBarCtrl::StatusBarCtrl() {
    SetParts({-1});
}

StatusBarCtrl::~StatusBarCtrl() = default;

void StatusBarCtrl::Create(Dialog& owner, int id) {
    QWidget* parent = owner.clientArea();
    setParent(parent);
    setObjectName(QString::number(id));
    const int height = fontMetrics().height() + 8;
    setGeometry(0, parent->height() - height, parent->width(), height);
    SetParts({-1});
    show();
}

void StatusBarCtrl::SetParts(const std::vector<int>& rightEdges) {
    std::vector<std::string> texts;
    for (int i = 0; i < GetParts(); ++i) {
        texts.push_back(GetText(i));
    }
    qDeleteAll(m_parts);
    m_parts.clear();
    int left = 0;
    for (std::size_t i = 0; i < rightEdges.size(); ++i) {
        const int right = rightEdges[i] < 0 ? width() : std::max(left, rightEdges[i]);
        auto* part = new QLabel(this);
        part->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        part->setGeometry(left, 1, right - left, height() - 1);
        part->setTextFormat(Qt::PlainText);
        part->setIndent(2);
        if (i < texts.size()) {
            part->setText(QString::fromStdString(texts[i]));
        }
        part->show();
        m_parts.push_back(part);
        left = right;
    }
}

void StatusBarCtrl::SetText(int part, const std::string& text) {
    if (part >= 0 && part < GetParts()) {
        QLabel* label = m_parts[static_cast<std::size_t>(part)];
        label->setText(QString::fromStdString(text));
        label->setAccessibleName(label->text());
    }
}

std::string StatusBarCtrl::GetText(int part) const {
    if (part < 0 || part >= GetParts()) {
        return {};
    }
    return m_parts[static_cast<std::size_t>(part)]->text().toStdString();
}

QRect StatusBarCtrl::GetRect(int part) const {
    if (part < 0 || part >= GetParts()) {
        return {};
    }
    return m_parts[static_cast<std::size_t>(part)]->geometry();
}

}  // namespace ui
