// SPDX-License-Identifier: Apache-2.0
#include "ui/EditFit.h"

#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>

namespace ui {
namespace {

// Blank pixels the toolkit's line edit keeps inside its contents rectangle on
// each side of the text.
constexpr int kLineEditInnerMargin = 2;

}  // namespace

int editTextRoom(const QLineEdit& edit) {
    // The option as the edit makes it for painting.
    QStyleOptionFrame option;
    option.initFrom(&edit);
    option.rect = edit.contentsRect();
    option.lineWidth =
        edit.hasFrame() ? edit.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &edit) : 0;
    option.midLineWidth = 0;
    option.state |= QStyle::State_Sunken;
    const QRect contents = edit.style()->subElementRect(QStyle::SE_LineEditContents, &option, &edit);
    const QMargins margins = edit.textMargins();
    return contents.width() - margins.left() - margins.right() - 2 * kLineEditInnerMargin;
}

void widenEditToShow(QLineEdit& edit, const QString& widest) {
    // The caret after the last letter takes a pixel too.
    const int lacking = edit.fontMetrics().horizontalAdvance(widest) + 1 - editTextRoom(edit);
    if (lacking > 0) {
        edit.setGeometry(edit.geometry().adjusted(-lacking, 0, 0, 0));
    }
}

}  // namespace ui
