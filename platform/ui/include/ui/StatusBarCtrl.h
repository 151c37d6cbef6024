// SPDX-License-Identifier: Apache-2.0
#pragma once
// A status bar control: a row of text parts along the bottom of its parent,
// divided by the right edges of the parts (SetParts), the last edge -1 for
// "to the right end".
//
// The object outlives its control: the control is made by Create as a child of
// the window and goes with the window.

#include <QLabel>
#include <QPointer>
#include <QRect>
#include <QWidget>

#include <string>
#include <vector>

namespace ui {

class Dialog;

class StatusBarCtrl {
public:
    StatusBarCtrl();
    virtual ~StatusBarCtrl();
    StatusBarCtrl(const StatusBarCtrl&) = delete;
    StatusBarCtrl& operator=(const StatusBarCtrl&) = delete;

    // Creates the control as a child along the bottom of owner's client area,
    // the full width, named by id; one part until SetParts.
    void Create(Dialog& owner, int id);
    // One part per edge: part i ends at rightEdges[i] (pixels from the bar's
    // left edge); -1 runs to the right end.
    void SetParts(const std::vector<int>& rightEdges);
    int GetParts() const { return static_cast<int>(m_parts.size()); }
    // Text of a part (UTF-8); parts that do not exist are ignored / empty.
    void SetText(int part, const std::string& text);
    std::string GetText(int part) const;
    // The part's rectangle in the bar's coordinates; empty when it does not exist.
    QRect GetRect(int part) const;

    // The control, or null before Create and after its window has gone.
    QWidget* widget() const { return m_control.data(); }
    // The control's width (0 without one).
    int width() const;

private:
    QPointer<QWidget> m_control;
    std::vector<QPointer<QLabel>> m_parts;
};

}  // namespace ui
