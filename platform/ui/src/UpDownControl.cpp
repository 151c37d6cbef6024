// SPDX-License-Identifier: Apache-2.0
#include "ui/UpDownControl.h"

#include "AccessibleControls.h"
#include "ui/NumberText.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QToolButton>

#include <algorithm>
#include <string>

namespace ui {
namespace {

// Auto-repeat steps for as long as the button is held. NoFocus leaves the keyboard focus in the
// buddy.
QToolButton* makeArrow(Qt::ArrowType arrow, QWidget* parent) {
    auto* button = new QToolButton(parent);
    button->setArrowType(arrow);
    button->setAutoRepeat(true);
    button->setFocusPolicy(Qt::NoFocus);
    button->setAccessibleName(arrow == Qt::UpArrow ? QStringLiteral("上") : QStringLiteral("下"));
    return button;
}

}  // namespace

UpDownControl::UpDownControl(QWidget* parent)
    : QWidget(parent), m_up(makeArrow(Qt::UpArrow, this)), m_down(makeArrow(Qt::DownArrow, this)) {
    connect(m_up, &QToolButton::clicked, this, &UpDownControl::stepUp);
    connect(m_down, &QToolButton::clicked, this, &UpDownControl::stepDown);
    installAccessibleControls();
}

// The filter moves from the old buddy to the new one so that its arrow keys step the value. A null
// buddy only detaches.
void UpDownControl::SetBuddy(QLineEdit* buddy, bool alignToBuddy) {
    if (m_buddy != nullptr) {
        m_buddy->removeEventFilter(this);
    }
    m_buddy = buddy;
    if (m_buddy == nullptr) {
        return;
    }
    m_buddy->installEventFilter(this);
    if (alignToBuddy) {
        // The arrows take the right end of the buddy's rectangle.
        const QRect place = m_buddy->geometry();
        // For example, a buddy at x=10 with width 80 and arrows 16 wide becomes 64 wide, and the
        // arrows sit at x=74. The arrows never get wider than the buddy.
        const int arrowsWidth = std::min(width(), place.width());
        m_buddy->setGeometry(place.x(), place.y(), place.width() - arrowsWidth, place.height());
        setGeometry(place.x() + place.width() - arrowsWidth, place.y(), arrowsWidth, place.height());
    }
}

// The range is stored as given, and lower may exceed upper. The current position is not reclamped
// here.
void UpDownControl::SetRange32(int lower, int upper) {
    m_lower = lower;
    m_upper = upper;
}

// Clamps into the range whichever bound is larger and returns the old position. Unlike stepping,
// it emits no positionChanged.
int UpDownControl::SetPos32(int position) {
    const int previous = m_position;
    m_position = std::clamp(position, std::min(m_lower, m_upper), std::max(m_lower, m_upper));
    writeBuddy();
    return previous;
}

void UpDownControl::stepUp() {
    step(1);
}

void UpDownControl::stepDown() {
    step(-1);
}

// Steps from a valid number typed in the buddy; an unparsable or out-of-range text falls back to
// m_position. For example, in the range 0..10 with "7" typed, stepUp gives 8.
void UpDownControl::step(int towardsUpper) {
    const int low = std::min(m_lower, m_upper);
    const int high = std::max(m_lower, m_upper);
    int current = m_position;
    if (m_writesBuddy && m_buddy != nullptr) {
        // A number typed into the buddy is where the step starts from.
        const std::string text = m_buddy->text().toStdString();
        if (const auto typed = m_buddyReader ? m_buddyReader(text) : parseInteger(text);
            typed && *typed >= low && *typed <= high) {
            current = *typed;
        }
    }
    // With a reversed range, such as lower 10 and upper 0, stepUp moves toward upper, so the value
    // falls.
    const int direction = m_upper >= m_lower ? towardsUpper : -towardsUpper;
    // Widened so that stepping at INT_MAX or INT_MIN cannot overflow before the clamp.
    const long long next = static_cast<long long>(current) + direction;
    m_position = static_cast<int>(std::clamp<long long>(next, low, high));
    writeBuddy();
    // Emitted on every step, even when the clamp leaves the position unchanged at a bound.
    emit positionChanged(m_position);
}

void UpDownControl::writeBuddy() {
    if (m_writesBuddy && m_buddy != nullptr) {
        m_buddy->setText(QString::number(m_position));
    }
}

// Up and Down typed in the buddy step the value and are consumed, only while arrow keys are on and
// this control is enabled.
bool UpDownControl::eventFilter(QObject* watched, QEvent* event) {
    // The event type comes first: a buddy being destroyed still passes through here.
    if (event->type() == QEvent::KeyPress && m_arrowKeys && watched == m_buddy && isEnabled()) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Up) {
            stepUp();
            return true;
        }
        if (key == Qt::Key_Down) {
            stepDown();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void UpDownControl::resizeEvent(QResizeEvent* /*event*/) {
    // On an odd height, the down arrow gets the extra pixel: a height of 21 gives 10 and 11.
    const int half = height() / 2;
    m_up->setGeometry(0, 0, width(), half);
    m_down->setGeometry(0, half, width(), height() - half);
}

}  // namespace ui
