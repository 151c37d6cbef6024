#pragma once
// The window of a Dialog: a QDialog built from the dialog's template, holding
// its controls in template order and passing their notifications and the
// dialog keys (Enter, Escape, close box) to the Dialog.

#include "ui/DialogTemplate.h"
#include "ui/DialogUnits.h"

#include <QDialog>

#include <vector>

namespace ui {

class Dialog;

class DialogWindow : public QDialog {
public:
    DialogWindow(Dialog& dialog, const DialogTemplate& dialogTemplate, QWidget* parent, bool child);
    ~DialogWindow() override;

    const std::vector<QWidget*>& controls() const { return m_controls; }
    DialogBaseUnits baseUnits() const { return m_baseUnits; }
    bool isChild() const { return m_child; }

    // Escape, the close box: the IDCANCEL command.
    void reject() override;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void connectNotifications(QWidget* control, int id);
    void groupRadioButtons(const DialogTemplate& dialogTemplate);
    void attachBuddies(const DialogTemplate& dialogTemplate);
    void chainTabOrder(const DialogTemplate& dialogTemplate);

    Dialog& m_dialog;
    DialogBaseUnits m_baseUnits;
    bool m_child;
    std::vector<QWidget*> m_controls;
};

}  // namespace ui
