// SPDX-License-Identifier: Apache-2.0
#pragma once
// A toolbar control filled from a button table, with the button pictures cut
// from one bitmap strip (ImageList.h) and tool tips asked for per button when
// the mouse rests on it (OnNeedText). Its buttons send their command ids to
// the dialog that created it. Buttons are enabled or grayed by command id.
//
//   toolBar.Create(dialog, 2016);                 // along the top of the client area
//   toolBar.SetImageList(ui::imageListFromStrip(ui::LoadBitmap(150), 16, kGrey));
//   toolBar.AddButtons(kEntries);
//   toolBar.AutoSize();
//
// A button's accessible name is its tool-tip text.
//
// The object outlives its control: the control is made by Create as a child of
// the window, goes with the window, and the object may be created again.

#include <QPixmap>
#include <QPointer>
#include <QString>

#include <cstddef>
#include <span>
#include <vector>

class QAction;
class QToolBar;

namespace ui {

class Dialog;

struct ToolBarEntry {
    bool separator = false;
    int command = 0;  // a button's command id
    int image = 0;    // index into the image list
};
inline constexpr ToolBarEntry toolButton(int command, int image) {
    return {false, command, image};
}
inline constexpr ToolBarEntry toolSeparator() {
    return {true, 0, 0};
}

// A tool-tip request: the command id of the button, and the text buffer the
// answer goes into (NUL-terminated; left empty, no tip is shown).
struct ToolTipText {
    static constexpr std::size_t kBufferSize = 80;
    int id = 0;
    char text[kBufferSize] = {};
};

class ToolBarCtrl {
public:
    ToolBarCtrl();
    virtual ~ToolBarCtrl();
    ToolBarCtrl(const ToolBarCtrl&) = delete;
    ToolBarCtrl& operator=(const ToolBarCtrl&) = delete;

    // Creates the control as a child along the top of owner's client area,
    // named by id; its buttons send their commands to owner.
    void Create(Dialog& owner, int id);
    // The pictures of the buttons, by image index.
    void SetImageList(std::vector<QPixmap> images);
    // Appends the entries in order.
    void AddButtons(std::span<const ToolBarEntry> entries);
    // Takes the whole width of its parent and the height its buttons need.
    void AutoSize();

    void EnableButton(int command, bool enabled);
    // False for a grayed button and for an unknown id.
    bool IsButtonEnabled(int command) const;
    // The button's action, or null.
    QAction* button(int command) const;
    // The button's widget, or null.
    QWidget* buttonWidget(int command) const;
    // The control, or null before Create and after its window has gone.
    QToolBar* widget() const;
    // The text the tool tip of that button shows (what OnNeedText answers).
    QString toolTipText(int command);

protected:
    // Fills request.text for the button request.id; the base leaves it empty.
    virtual void OnNeedText(ToolTipText& request);

private:
    class Control;

    Dialog* m_owner = nullptr;
    QPointer<Control> m_control;
    std::vector<QPixmap> m_images;
};

}  // namespace ui
