// SPDX-License-Identifier: Apache-2.0
#include "CForm_DIPSW.h"

#include "DipSwitchPicture.h"
#include "FormResource.h"

#include <QEvent>
#include <QFrame>
#include <QPainter>

#include <algorithm>

// Draws the switch block into the picture frame each time the frame paints,
// after the frame has drawn its own edge; the drawing stays inside the edge.
class CForm_DIPSW::PictureHook : public QObject {
public:
    explicit PictureHook(const CForm_DIPSW& form) : m_form(form) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* frame = qobject_cast<QFrame*>(watched);
        if (event->type() != QEvent::Paint || frame == nullptr) {
            return QObject::eventFilter(watched, event);
        }
        static_cast<QObject*>(frame)->event(event);
        QPainter painter(frame);
        const QRect inside = frame->contentsRect();
        painter.setClipRect(inside);
        painter.translate(inside.topLeft());
        PaintDipSwitches(painter, m_form.States());
        return true;
    }

private:
    const CForm_DIPSW& m_form;
};

CForm_DIPSW::CForm_DIPSW()
    : ui::Dialog(IDD_FORM_DIPSW), m_pictureHook(std::make_unique<PictureHook>(*this)) {}

CForm_DIPSW::~CForm_DIPSW() {
    // The window goes first, so that no paint reaches the hook afterwards.
    DestroyWindow();
}

bool CForm_DIPSW::OnInitDialog() {
    ui::Dialog::OnInitDialog();
    if (QWidget* picture = GetDlgItem(IDC_DIPSW_PICTURE)) {
        picture->installEventFilter(m_pictureHook.get());
        picture->setAccessibleName(QStringLiteral("DIPSW"));
    }
    // No label stands before the text box; it is read as the page is called.
    if (QWidget* text = GetDlgItem(IDC_DIPSW_TEXT)) {
        text->setAccessibleName(QStringLiteral("DIPSW状態表示"));
    }
    ShowText();
    return true;
}

void CForm_DIPSW::ShowValues(const SettingsImage& image) {
    m_param = image.GetParamRecord();
    UpdateData(false);
    ShowText();
    if (QWidget* page = window()) {
        page->repaint();
    }
}

void CForm_DIPSW::CollectValues(SettingsImage& /*image*/) {}

DipSwitchStates CForm_DIPSW::States() const {
    DipSwitchStates states{};
    std::copy_n(m_param.begin(), states.size(), states.begin());
    return states;
}

void CForm_DIPSW::ShowText() {
    const std::string text = DipSwitchText(States());
    SetDlgItemText(IDC_DIPSW_TEXT, text);
    if (QWidget* picture = GetDlgItem(IDC_DIPSW_PICTURE)) {
        picture->setAccessibleDescription(QString::fromStdString(text));
    }
}
