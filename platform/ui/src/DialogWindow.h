// SPDX-License-Identifier: Apache-2.0
#pragma once
// The window of a Dialog: a QDialog built from the dialog's template, holding
// its controls in template order and passing their notifications, the dialog
// keys (Enter, Escape), the close box (and its key Alt+F4) and, for a
// top-level window, every key meant for it (PreTranslateMessage) to the Dialog.

#include "ui/DialogTemplate.h"
#include "ui/DialogUnits.h"

#include <QDialog>
#include <QPointer>

#include <vector>

class QMenuBar;

namespace ui {

class Dialog;

class DialogWindow : public QDialog {
public:
    DialogWindow(Dialog& dialog, const DialogTemplate& dialogTemplate, QWidget* parent, bool child);
    ~DialogWindow() override;

    Dialog& dialog() const { return m_dialog; }
    const std::vector<QWidget*>& controls() const { return m_controls; }
    QWidget* clientArea() const { return m_client; }
    // Puts menuBar (null: none) above the client area and sizes the window to
    // hold both.
    void setMenuBar(QMenuBar* menuBar);
    DialogBaseUnits baseUnits() const { return m_baseUnits; }
    bool isChild() const { return m_child; }

    // Escape, the close box: the IDCANCEL command.
    void reject() override;
    // Shows the window with no default push button but the template's: the
    // toolkit would otherwise make the first push button the default one
    // when a dialog without one appears, and Enter would click it.
    void setVisible(bool visible) override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void connectNotifications(QWidget* control, int id);
    void groupRadioButtons(const DialogTemplate& dialogTemplate);
    void attachBuddies(const DialogTemplate& dialogTemplate);
    // Accessible names of the fields from their labels, descriptions of the
    // controls inside a group box from its title (see ControlNames.h).
    void nameControls(const DialogTemplate& dialogTemplate);
    void chainTabOrder(const DialogTemplate& dialogTemplate);

    Dialog& m_dialog;
    DialogBaseUnits m_baseUnits;
    bool m_child;
    QWidget* m_client;
    QPointer<QMenuBar> m_menuBar;
    std::vector<QWidget*> m_controls;
};

}  // namespace ui
