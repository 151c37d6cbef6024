// SPDX-License-Identifier: Apache-2.0
#include "GroupFrame.h"

#include <QPainter>
#include <QRegion>
#include <QStyle>

namespace ui {
namespace {

constexpr int kTitleIndent = 8;  // pixels from the left edge to the title
constexpr int kTitleGap = 2;     // blank pixels on both sides of the title

}  // namespace

GroupFrame::GroupFrame(const QString& title, QWidget* parent) : QGroupBox(title, parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
}

void GroupFrame::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    const QFontMetrics metrics(font());
    QRect titleArea;
    if (!title().isEmpty()) {
        const QString shown = QString(title()).remove(QStringLiteral("&&")).remove('&');
        const int width = metrics.horizontalAdvance(shown) + 2 * kTitleGap;
        titleArea = QRect(kTitleIndent, 0, std::min(width, this->width() - kTitleIndent), metrics.height());
    }
    // The frame's lines stop at the title, which stands on whatever the dialog
    // shows behind the frame (a tab page's ground differs from a window's).
    painter.setClipRegion(QRegion(rect()).subtracted(titleArea));
    const int top = metrics.height() / 2;
    const QRect frame = rect().adjusted(0, top, -2, -2);
    painter.setPen(palette().color(QPalette::Dark));
    painter.drawRect(frame);
    painter.setPen(palette().color(QPalette::Light));
    painter.drawRect(frame.translated(1, 1));
    if (titleArea.isEmpty()) {
        return;
    }
    painter.setClipping(false);
    style()->drawItemText(&painter, titleArea.adjusted(kTitleGap, 0, 0, 0),
                          Qt::AlignLeft | Qt::TextShowMnemonic, palette(), isEnabled(), title(),
                          QPalette::WindowText);
}

}  // namespace ui
