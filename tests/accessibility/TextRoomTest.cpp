// SPDX-License-Identifier: Apache-2.0
// Texts a user reads whole: each numeric edit of both programs shows the
// widest value it accepts without scrolling, with blank pixels between the
// text and its frame, and the rows of the printer list are tall enough for
// the letters that reach below the line ("_" of a port name).
#include "CForm_Set.h"
#include "DensampleTemplates.h"
#include "FormResource.h"
#include "FormTemplates.h"
#include "PanelTemplates.h"
#include "resource.h"
#include "ui/Dialog.h"

#include <QLineEdit>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <memory>

namespace {

struct WidestValue {
    const char* where;
    const ui::DialogTemplate& (*get)();
    int editId;  // 0: the dialog's only edit
    const char* text;
};

const WidestValue kWidestValues[] = {
    {"fine adjustment, thermal density", AdjustFormTemplate, IDC_ADJUST_EDIT[0], "-10"},
    {"fine adjustment, transfer density", AdjustFormTemplate, IDC_ADJUST_EDIT[1], "-10"},
    {"fine adjustment, feed", AdjustFormTemplate, IDC_ADJUST_EDIT[2], "9.9"},
    {"fine adjustment, cut position", AdjustFormTemplate, IDC_ADJUST_EDIT[3], "9.9"},
    {"fine adjustment, automatic cut feed", AdjustFormTemplate, IDC_ADJUST_EDIT[4], "9.9"},
    {"fine adjustment, back feed", AdjustFormTemplate, IDC_ADJUST_EDIT[5], "9.9"},
    {"fine adjustment, forward standby", AdjustFormTemplate, IDC_ADJUST_EDIT[6], "9.9"},
    {"fine adjustment, X position", AdjustFormTemplate, IDC_ADJUST_EDIT[7], "105.7"},
    {"network settings, port", IpFormTemplate, IDC_FORM_PORT, "65525"},
    {"network address, port", NetAddressTemplate, IDC_NET_PORT_NUMBER, "65535"},
    {"densample, density", DensampleTemplate, 0, "-10"},
};

std::unique_ptr<ui::Dialog> build(const ui::DialogTemplate& dialogTemplate) {
    if (&dialogTemplate == &AdjustFormTemplate()) {
        return std::make_unique<CForm_Set>();
    }
    return std::make_unique<ui::Dialog>(dialogTemplate);
}

// The edit as drawn with the caret at position.
QImage drawnWithCaretAt(QLineEdit& edit, int position) {
    edit.setCursorPosition(position);
    return edit.grab().toImage();
}

TEST(TextRoom, EveryNumericEditShowsItsWidestValueWholeAndClearOfItsFrame) {
    for (const WidestValue& value : kWidestValues) {
        SCOPED_TRACE(value.where);
        const std::unique_ptr<ui::Dialog> dialog = build(value.get());
        ASSERT_TRUE(dialog->Create(nullptr));
        QLineEdit* edit = dialog->GetDlgItemAs<QLineEdit>(value.editId);
        if (value.editId == 0) {
            const auto edits = dialog->window()->findChildren<QLineEdit*>();
            ASSERT_EQ(edits.size(), 1);
            edit = edits.front();
        }
        ASSERT_NE(edit, nullptr);
        const QString text = QString::fromUtf8(value.text);
        edit->setText(text);
        // An edit too narrow scrolls its text to keep the caret in sight, so
        // the caret at the end shows another part than the caret at the start.
        EXPECT_TRUE(drawnWithCaretAt(*edit, 0) == drawnWithCaretAt(*edit, static_cast<int>(text.size())))
            << value.text << " scrolls in an edit " << edit->width() << " pixels wide";
    }
}

// The row's letters are drawn within the row with a blank line of pixels
// below them: none touch the space the next row takes, where its background
// (the highlight of a selected row) would cover them.
TEST(TextRoom, PrinterListRowsHoldTheLettersBelowTheLine) {
    ui::Dialog dialog(SelectPrinterTemplate());
    ASSERT_TRUE(dialog.Create(nullptr));
    auto* list = dialog.GetDlgItemAs<QTreeWidget>(IDC_PRINTER_LIST);
    ASSERT_NE(list, nullptr);
    list->setColumnCount(2);
    auto* row =
        new QTreeWidgetItem(list, {QStringLiteral("KVT Tagstamper T410"), QStringLiteral("IP_127.0.0.1")});
    dialog.window()->show();
    const QRect place = list->visualItemRect(row);
    const QImage drawn = list->viewport()->grab().toImage();
    const QRgb ground = drawn.pixel(drawn.width() - 1, drawn.height() - 1);
    int inkBelow = 0;
    for (int y = place.bottom(); y <= place.bottom() + place.height() / 2; ++y) {
        for (int x = 0; x < drawn.width(); ++x) {
            inkBelow += drawn.pixel(x, y) != ground ? 1 : 0;
        }
    }
    EXPECT_EQ(inkBelow, 0) << "rows " << place.height() << " pixels high";
}

}  // namespace
