// SPDX-License-Identifier: Apache-2.0
#include "ui/Dialog.h"

#include "ControlText.h"
#include "DialogWindow.h"
#include "ui/DataExchange.h"
#include "ui/FontMapping.h"
#include "ui/MenuBar.h"
#include "ui/TemplateRegistry.h"
#include "ui/UiScript.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>

namespace ui {
namespace {

// Destroys a modal dialog's window when DoModal leaves, also by an exception;
// a dialog that keeps its window between showings has it hidden instead.
class WindowCloser {
public:
    explicit WindowCloser(Dialog& dialog) : m_dialog(dialog) {}
    // Runs when DoModal returns normally and when it unwinds with a rethrown held exit. Either way
    // a dialog that does not keep its window loses it, and a kept window is only hidden for the
    // next showing.
    ~WindowCloser() {
        if (!m_dialog.keepsWindow()) {
            m_dialog.DestroyWindow();
        } else if (QDialog* window = m_dialog.window()) {
            window->hide();
        }
    }
    WindowCloser(const WindowCloser&) = delete;
    WindowCloser& operator=(const WindowCloser&) = delete;

private:
    // The dialog is the one whose DoModal holds this closer as a local, so it outlives the closer.
    Dialog& m_dialog;
};

// Runs work inside a toolkit signal or event handler: an exception must not
// unwind through the toolkit. Under a script, ExitProcess throws; the exit is
// held until the modal dialog around this returns to its caller.
template <class Work>
auto runHoldingExit(Work work) -> decltype(work()) {
    // Under a script, ExitProcess throws ProcessExit. Catching it here keeps the exception from
    // unwinding through the toolkit's signal or event code. It is then stored on the active script
    // for rethrowHeldExit.
    try {
        return work();
    } catch (const ProcessExit& exit) {
        if (UiScript* script = UiScript::active()) {
            script->holdExit(exit);
        }
    }
    // After a held exit the handler's result is value-initialised. For dispatchPreTranslate this
    // is false, so the event is not eaten; for the void handlers it is an empty return.
    return decltype(work())();
}

// Called only once control is back in Dialog's own code: after OnInitDialog, and after the script
// has driven the modal dialog. A held exit then propagates from DoModal to its caller, and
// WindowCloser still closes the window on the way out.
void rethrowHeldExit() {
    if (UiScript* script = UiScript::active()) {
        if (const auto held = script->takeHeldExit()) {
            throw *held;
        }
    }
}

}  // namespace

// The template is looked up in TemplateRegistry by id each time it is needed, not at construction.
Dialog::Dialog(int templateId) : m_templateId(templateId) {}

// Only a pointer to dialogTemplate is kept, so the template must outlive this Dialog.
Dialog::Dialog(const DialogTemplate& dialogTemplate)
    : m_template(&dialogTemplate), m_templateId(dialogTemplate.id) {}

Dialog::~Dialog() {
    DestroyWindow();
}

// Returns null when no template is given and none is registered under the id. buildWindow uses
// require instead, because it cannot go on without one.
const DialogTemplate* Dialog::dialogTemplate() const {
    return m_template != nullptr ? m_template : TemplateRegistry::find(m_templateId);
}

int Dialog::templateId() const {
    return m_templateId;
}

void Dialog::buildWindow(QWidget* parent, bool child) {
    // Any earlier window is destroyed first, so a Dialog has at most one window. The ended flag
    // and result are reset so that an EndDialog from an earlier showing does not end this one.
    DestroyWindow();
    const DialogTemplate& found =
        m_template != nullptr ? *m_template : TemplateRegistry::require(m_templateId);
    m_ended = false;
    m_endResult = 0;
    m_window = new DialogWindow(*this, found, parent, child);
    // Menu bars go only on top-level windows; a child dialog lies inside its parent and shows
    // none.
    if (!child && m_menu != nullptr) {
        m_window->setMenuBar(m_menu->build(*this));
    }
}

void Dialog::initialise() {
    // OnInitDialog returns false when it has placed the focus itself. m_window is checked again
    // because OnInitDialog may have destroyed the window, and the QPointer is then null.
    if (OnInitDialog() && m_window) {
        SetFocus();
    }
    rethrowHeldExit();
}

int Dialog::DoModal() {
    QWidget* owner = QApplication::activeModalWidget();
    if (owner == nullptr) {
        owner = QApplication::activeWindow();
    }
    // A kept window may still be the active one after it was hidden; it is
    // no owner of itself.
    if (m_window && owner == m_window) {
        // Falling back to the parent keeps the kept window reusable below, since that test
        // compares against its parent.
        owner = m_window->parentWidget();
    }
    // A kept window is reused only under the same owner. For example, a window kept under window A
    // but shown while window B is active is rebuilt under B.
    if (m_keepsWindow && m_window && m_window->parentWidget() == owner) {
        m_ended = false;
        m_endResult = 0;
    } else {
        buildWindow(owner, false);
    }
    // The closer is made after the window exists and before initialise. An exception from
    // OnInitDialog or from a rethrown exit then still closes the window.
    WindowCloser closer(*this);
    initialise();
    // EndDialog called during OnInitDialog ends the dialog before it is ever shown.
    if (m_ended) {
        return m_endResult;
    }
    if (UiScript* script = UiScript::active()) {
        const bool driven = script->driveModal(*this);
        rethrowHeldExit();
        // A script that returns without ending the dialog leaves it cancelled. The failure is
        // reported only when the script said it drove this dialog.
        if (!m_ended) {
            if (driven) {
                script->reportFailure("modal dialog " + std::to_string(m_templateId) +
                                      " was left open by its script");
            }
            m_endResult = IDCANCEL;
        }
        return m_endResult;
    }
    m_window->exec();
    // exec returns after EndDialog's done, and closeEvent lets the window close only once the
    // dialog has ended. The IDCANCEL fallback covers the window ending by other means.
    return m_ended ? m_endResult : IDCANCEL;
}

bool Dialog::Create(QWidget* parent) {
    // A child window is not modal, and no closer is made for it. It stays until DestroyWindow, a
    // rebuild or the destructor, and Create reports success in every case.
    buildWindow(parent, true);
    initialise();
    return true;
}

void Dialog::DestroyWindow() {
    // data() is null when the toolkit has already deleted the window, for example together with
    // its parent, and deleting null does nothing.
    delete m_window.data();
    m_window = nullptr;
}

void Dialog::EndDialog(int result) {
    // The flags are set before done so that exec's caller and closeEvent both see the ended state.
    // Without a window, as under a script, only the result is recorded.
    m_ended = true;
    m_endResult = result;
    if (m_window) {
        m_window->done(result);
    }
}

bool Dialog::UpdateData(bool saveAndValidate) {
    // false moves values into the controls and true reads them back. On a failed read or
    // validation, the focus and selection go to the control that failed.
    DataExchange dx(*this, saveAndValidate);
    DoDataExchange(dx);
    if (dx.failed()) {
        GotoDlgCtrl(dx.failedControlId());
        return false;
    }
    return true;
}

QDialog* Dialog::window() const {
    return m_window.data();
}

QWidget* Dialog::GetDlgItem(int id) const {
    const DialogTemplate* found = dialogTemplate();
    if (!m_window || found == nullptr) {
        return nullptr;
    }
    // Relies on the window holding its controls at the template's indexes. The search is linear,
    // and with duplicate ids the first control in template order wins.
    for (std::size_t i = 0; i < found->controls.size(); ++i) {
        if (found->controls[i].id == id) {
            return m_window->controls()[i];
        }
    }
    return nullptr;
}

QWidget* Dialog::controlAt(std::size_t templateIndex) const {
    if (!m_window || templateIndex >= m_window->controls().size()) {
        return nullptr;
    }
    return m_window->controls()[templateIndex];
}

void Dialog::SetDlgItemText(int id, const std::string& text) {
    // An id with no control, or a dialog with no window, leaves the text unchanged without error.
    if (QWidget* control = GetDlgItem(id)) {
        setControlText(control, text);
    }
}

std::string Dialog::GetDlgItemText(int id) const {
    return controlText(GetDlgItem(id));
}

void Dialog::GotoDlgCtrl(int id) {
    if (QWidget* control = GetDlgItem(id)) {
        control->setFocus();
        // As the dialog manager does, an edit field reached this way has its
        // whole text selected, so that typing replaces it.
        if (auto* edit = qobject_cast<QLineEdit*>(control)) {
            edit->selectAll();
        }
    }
}

void Dialog::SetFocus() {
    if (!m_window) {
        return;
    }
    const auto& controls = dialogTemplate()->controls;
    // The focus goes to the first control in template order that has TabStop and is enabled and
    // visible. When none qualifies, the focus stays where it was.
    for (std::size_t i = 0; i < controls.size(); ++i) {
        QWidget* control = m_window->controls()[i];
        if (hasStyle(controls[i].style, Style::TabStop) && control->isEnabled() &&
            control->isVisibleTo(m_window)) {
            control->setFocus();
            return;
        }
    }
}

DialogBaseUnits Dialog::baseUnits() const {
    // A built window has its base units already. Otherwise they are computed from the template's
    // font, and default-constructed units are returned when there is no template.
    if (m_window) {
        return m_window->baseUnits();
    }
    const DialogTemplate* found = dialogTemplate();
    return found != nullptr ? baseUnitsOf(dialogFont(found->font)) : DialogBaseUnits{};
}

PixelRect Dialog::MapDialogRect(const DialogRect& rect) const {
    // Dialog units become pixels through the base units; DialogUnits.cpp shows a worked example.
    return toPixels(rect.x, rect.y, rect.cx, rect.cy, baseUnits());
}

bool Dialog::OnInitDialog() {
    // By default the controls are loaded from the dialog's data before the dialog is shown.
    UpdateData(false);
    return true;
}

void Dialog::OnOK() {
    // When reading or validating the data fails, the dialog stays open with the failing control
    // focused.
    if (UpdateData(true)) {
        EndDialog(IDOK);
    }
}

void Dialog::OnCancel() {
    EndDialog(IDCANCEL);
}

void Dialog::OnNotify(int controlId, Notification notification) {
    // Only clicks on IDOK and IDCANCEL end the dialog by default; every other notification is
    // ignored unless a subclass handles it.
    if (notification != Notification::Clicked) {
        return;
    }
    if (controlId == IDOK) {
        OnOK();
    } else if (controlId == IDCANCEL) {
        OnCancel();
    }
}

void Dialog::DoDataExchange(DataExchange& /*dx*/) {}

void Dialog::dispatchNotification(int controlId, Notification notification) {
    // Each dispatch wrapper is the entry used by toolkit signals and events, so that a script's
    // exit never unwinds through them.
    runHoldingExit([&] { OnNotify(controlId, notification); });
}

void Dialog::dispatchSysCommand(unsigned command) {
    runHoldingExit([&] { OnSysCommand(command); });
}

bool Dialog::dispatchPreTranslate(QEvent* event) {
    return runHoldingExit([&] { return PreTranslateMessage(event); });
}

bool Dialog::OnCommand(int /*commandId*/) {
    return false;
}

void Dialog::OnSysCommand(unsigned command) {
    // The close box and Alt+F4 arrive here and act as a click on Cancel. An OnNotify override can
    // therefore refuse the close.
    if (command == SC_CLOSE) {
        OnNotify(IDCANCEL, Notification::Clicked);
    }
}

bool Dialog::PreTranslateMessage(QEvent* /*event*/) {
    return false;
}

void Dialog::SendCommand(int commandId) {
    // A command this dialog does not handle is passed up to the dialog of the window owning this
    // one. The chain stops at an owner that is not a DialogWindow, or at a dialog with no window.
    if (OnCommand(commandId) || !m_window) {
        return;
    }
    QWidget* owner = m_window->parentWidget();
    // For a child dialog the parent widget is the outer dialog's client area, so window() is
    // needed to reach its DialogWindow.
    if (auto* ownerWindow = owner != nullptr ? dynamic_cast<DialogWindow*>(owner->window()) : nullptr) {
        ownerWindow->dialog().SendCommand(commandId);
    }
}

void Dialog::SetMenu(MenuBar* menu) {
    // The menu is stored, not owned, and is rebuilt for each new window by buildWindow. It also
    // replaces the menu bar of a window that is already shown.
    m_menu = menu;
    if (m_window) {
        m_window->setMenuBar(menu != nullptr ? menu->build(*this) : nullptr);
    }
}

QWidget* Dialog::clientArea() const {
    return m_window ? m_window->clientArea() : nullptr;
}

void sendCommandFromToolkit(Dialog& dialog, int commandId) {
    runHoldingExit([&] { dialog.SendCommand(commandId); });
}

void Dialog::activateDefault() {
    // Enter goes first to a push button of this window that has the focus.
    if (auto* focused = qobject_cast<QPushButton*>(QApplication::focusWidget());
        focused != nullptr && focused->window() == m_window) {
        focused->click();
        return;
    }
    for (QWidget* control : m_window->controls()) {
        // Next, it goes to the default push button. The search stops at the first one found even
        // when it is disabled or hidden, and Enter then does nothing.
        if (auto* button = qobject_cast<QPushButton*>(control); button != nullptr && button->isDefault()) {
            if (button->isEnabled() && button->isVisibleTo(m_window)) {
                button->click();
            }
            return;
        }
    }
    // Only a window with no default push button falls back to the OK command.
    dispatchNotification(IDOK, Notification::Clicked);
}

}  // namespace ui
