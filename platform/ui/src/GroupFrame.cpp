// SPDX-License-Identifier: Apache-2.0
#include "GroupFrame.h"

#include <QPainter>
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
    const int top = metrics.height() / 2;
    const QRect frame = rect().adjusted(0, top, -2, -2);
    painter.setPen(palette().color(QPalette::Dark));
    painter.drawRect(frame);
    painter.setPen(palette().color(QPalette::Light));
    painter.drawRect(frame.translated(1, 1));
    if (title().isEmpty()) {
        return;
    }
    const QString shown = QString(title()).remove(QStringLiteral("&&")).remove('&');
    const int width = metrics.horizontalAdvance(shown) + 2 * kTitleGap;
    const QRect titleArea(kTitleIndent, 0, std::min(width, this->width() - kTitleIndent), metrics.height());
    painter.fillRect(titleArea, palette().color(QPalette::Window));
    style()->drawItemText(&painter, titleArea.adjusted(kTitleGap, 0, 0, 0),
                          Qt::AlignLeft | Qt::TextShowMnemonic, palette(), isEnabled(), title(),
                          QPalette::WindowText);
}

}  // namespace ui
