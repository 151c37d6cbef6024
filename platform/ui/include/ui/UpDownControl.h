// SPDX-License-Identifier: Apache-2.0
#pragma once
// Up-down (spin) arrows with a buddy edit. Each arrow step moves the position
// by one towards the upper or the lower end of the range and stops there (no
// wrap); after every step it writes the position into the buddy as a decimal
// integer (when told to) and emits positionChanged, also when the end of the
// range held it. A step starts from the buddy's text when that is an integer
// (or what the buddy reader makes of it) within the range, else from the last
// position. With arrow keys on, Up and
// Down step it while the buddy has the focus.

#include <QLineEdit>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <optional>
#include <string_view>

class QToolButton;

namespace ui {

class UpDownControl : public QWidget {
    Q_OBJECT

public:
    explicit UpDownControl(QWidget* parent = nullptr);

    // The edit it serves. With alignToBuddy the arrows move inside the buddy's
    // right edge and the buddy narrows by their width.
    void SetBuddy(QLineEdit* buddy, bool alignToBuddy);
    QLineEdit* GetBuddy() const { return m_buddy; }
    void setWritesBuddyInteger(bool writes) { m_writesBuddy = writes; }
    void setArrowKeys(bool enabled) { m_arrowKeys = enabled; }
    // How the buddy's text (UTF-8) gives the position a step starts from, for
    // a buddy that shows the position in other terms; nothing when the text
    // stands for no position. By default the text read as an integer.
    using BuddyReader = std::function<std::optional<int>(std::string_view text)>;
    void setBuddyReader(BuddyReader reader) { m_buddyReader = std::move(reader); }

    // lower may exceed upper; the up arrow always moves towards upper.
    void SetRange32(int lower, int upper);
    int lowerBound() const { return m_lower; }
    int upperBound() const { return m_upper; }

    // Sets the position, clamped to the range, and writes it into the buddy
    // (when told to); emits nothing. Returns the previous position.
    int SetPos32(int position);
    int GetPos32() const { return m_position; }

    // One step as the up or down arrow makes it.
    void stepUp();
    void stepDown();

signals:
    void positionChanged(int position);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void step(int towardsUpper);
    void writeBuddy();

    QToolButton* m_up = nullptr;
    QToolButton* m_down = nullptr;
    QPointer<QLineEdit> m_buddy;
    BuddyReader m_buddyReader;
    int m_lower = 0;
    int m_upper = 100;
    int m_position = 0;
    bool m_writesBuddy = false;
    bool m_arrowKeys = false;
};

}  // namespace ui
