// SPDX-License-Identifier: Apache-2.0
#pragma once
// The dialog base class. A Dialog object holds the program's members and
// outlives its window: DoModal builds the window from the template, runs
// OnInitDialog, lets the user work until EndDialog, and destroys the window
// again, so every showing starts from the template. A dialog shown again and
// again may keep its window instead (KeepWindowBetweenShowings). Create builds
// a modeless child window (a tab page) that lives until DestroyWindow or the
// object's end.
//
// Keyboard: Enter clicks the focused push button, else the template's default
// button, else runs the IDOK command; Escape runs the IDCANCEL command, and the
// close box and Alt+F4 the system command SC_CLOSE, whose default is the
// IDCANCEL command too. Commands of IDOK and IDCANCEL reach OnOK and OnCancel through
// OnNotify. In a child dialog Enter and Escape go to the parent window.
// Tab order is template order among the controls with Style::TabStop.
//
// Commands: menus, toolbars and accelerators send command ids to the dialog
// (SendCommand); OnCommand handles them, and a command it does not handle
// goes on to the dialog that owns this one. Every key meant for the window
// passes PreTranslateMessage first, before any control sees it.
//
// A top-level dialog's controls sit in its client area; a menu bar (SetMenu)
// goes above it and makes the window that much higher, as a menu lies
// outside a window's client area.
//
// Threading: the user-interface thread only.

#include "ui/DialogResult.h"
#include "ui/DialogTemplate.h"
#include "ui/DialogUnits.h"
#include "ui/Notification.h"

#include <QDialog>
#include <QEvent>
#include <QPointer>

#include <cstddef>
#include <string>

namespace ui {

class DataExchange;
class DialogWindow;
class MenuBar;

// System commands (OnSysCommand), with the values programs compare against.
enum SysCommand : unsigned {
    SC_SIZE = 0xF000,
    SC_MINIMIZE = 0xF020,
    SC_MAXIMIZE = 0xF030,
    SC_CLOSE = 0xF060,
    SC_RESTORE = 0xF120,
};

class Dialog {
public:
    // Built from the registered template with that id (TemplateRegistry); the
    // template is looked up when the window is created.
    explicit Dialog(int templateId);
    // Built from a template held by the caller.
    explicit Dialog(const DialogTemplate& dialogTemplate);
    virtual ~Dialog();
    Dialog(const Dialog&) = delete;
    Dialog& operator=(const Dialog&) = delete;

    // Shows the dialog modally and returns the code given to EndDialog
    // (IDOK 1, IDCANCEL 2, ...). A template id that was never registered
    // stops the program (MissingResource.h). Goes through the modal seam: under a UiScript the
    // queued handler drives the dialog instead of the user. If OnInitDialog
    // already ends the dialog, it never appears and DoModal returns at once.
    int DoModal();

    // Creates the dialog as a modeless child window of parent, placed at the
    // template's x, y; runs OnInitDialog. Returns true; a template id that
    // was never registered stops the program (MissingResource.h).
    bool Create(QWidget* parent);
    void DestroyWindow();

    // Ends a modal dialog with the given result once the current handler returns.
    void EndDialog(int result);

    // Runs DoDataExchange: from the controls into the members when
    // saveAndValidate is true, else from the members into the controls.
    // Returns false when a field failed to convert; the focus then goes to it.
    bool UpdateData(bool saveAndValidate = true);

    // Runs the command: OnCommand, and when that does not handle it, the
    // owner dialog's SendCommand.
    void SendCommand(int commandId);

    // Attaches the menu bar to the window (built from its template at once when
    // the window exists); null removes it. The menu must outlive the window.
    void SetMenu(MenuBar* menu);
    MenuBar* GetMenu() const { return m_menu; }

    // --- The window and its controls (null / empty while there is no window) ---
    QDialog* window() const;
    // Where the controls are: the area below the menu bar of a top-level
    // dialog, the window itself for a child dialog. Child windows made at run
    // time (toolbars, tab pages) belong here.
    QWidget* clientArea() const;
    // The template (looked up by id when built by id); null when none is registered.
    const DialogTemplate* dialogTemplate() const;
    int templateId() const;

    // The control with that id (the first, for repeated ids), or nullptr.
    QWidget* GetDlgItem(int id) const;
    template <class Control>
    Control* GetDlgItemAs(int id) const {
        return dynamic_cast<Control*>(GetDlgItem(id));
    }
    // The control made from the template's control at that index, or nullptr.
    QWidget* controlAt(std::size_t templateIndex) const;

    // Text of a static, edit, button, combo box (selected item) or IP address
    // control (dotted form), UTF-8; an empty text for others. A multi-line
    // edit takes and gives lines ended by CR LF.
    void SetDlgItemText(int id, const std::string& text);
    std::string GetDlgItemText(int id) const;

    // Gives the keyboard focus to the control with that id; the whole text of
    // an edit field is selected.
    void GotoDlgCtrl(int id);
    // Gives the keyboard focus to the dialog: its first enabled, visible
    // control with Style::TabStop, in template order.
    void SetFocus();

    // Base units of the dialog's font, and a dialog-unit rectangle in pixels.
    DialogBaseUnits baseUnits() const;
    PixelRect MapDialogRect(const DialogRect& rect) const;

    // --- Handlers that subclasses override ---
    // After the window and its controls exist. The base exchanges the members
    // into the controls; return true to give the focus to the first tab stop.
    virtual bool OnInitDialog();
    // The base takes the controls into the members and ends with IDOK if that
    // succeeded.
    virtual void OnOK();
    // The base ends with IDCANCEL.
    virtual void OnCancel();
    // Every control notification. The base runs OnOK for a click of IDOK and
    // OnCancel for a click of IDCANCEL; overrides call it for that routing.
    virtual void OnNotify(int controlId, Notification notification);
    // A command from a menu, toolbar or accelerator; returns whether it was
    // handled. The base handles none.
    virtual bool OnCommand(int commandId);
    // A system command (SC_CLOSE for the close box and Alt+F4). The base runs
    // the IDCANCEL command for SC_CLOSE.
    virtual void OnSysCommand(unsigned command);
    // Every key event meant for the window (a control's or its own), before any
    // control handles it; returns true when it was handled and goes no further.
    // The base handles none.
    virtual bool PreTranslateMessage(QEvent* event);

    // Whether an ended modal showing leaves its window, hidden, for the next.
    bool keepsWindow() const { return m_keepsWindow; }

protected:
    // Binds members to controls; the base exchanges nothing.
    virtual void DoDataExchange(DataExchange& dx);

    // From now on an ended modal showing hides the window instead of
    // destroying it, and the next DoModal with the same owner shows that
    // window again, running OnInitDialog as on a new one; another owner gets
    // a window built anew. For a dialog whose members set every control
    // that a showing can change (its DoDataExchange), so that each showing
    // still starts as the template and the members say, without the cost of
    // building the window again.
    void KeepWindowBetweenShowings() { m_keepsWindow = true; }

private:
    friend class DialogWindow;
    void buildWindow(QWidget* parent, bool child);
    void initialise();
    void dispatchNotification(int controlId, Notification notification);
    void dispatchSysCommand(unsigned command);
    bool dispatchPreTranslate(QEvent* event);
    void activateDefault();

    const DialogTemplate* m_template = nullptr;
    int m_templateId = 0;
    // Owned by this object, or by the parent window it was created in when
    // that goes first.
    QPointer<DialogWindow> m_window;
    int m_endResult = 0;
    bool m_ended = false;
    bool m_keepsWindow = false;
    MenuBar* m_menu = nullptr;
};

// Runs the command on dialog from inside a toolkit signal (a menu item or a
// button that was triggered): an exception must not unwind through the
// toolkit, so an ExitProcess under a UiScript is held until the modal dialog
// around it returns, as for control notifications.
void sendCommandFromToolkit(Dialog& dialog, int commandId);

}  // namespace ui
