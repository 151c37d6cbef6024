// SPDX-License-Identifier: Apache-2.0
#include "ControlFactory.h"

#include "DialogRadioButton.h"
#include "GroupFrame.h"
#include "ListRowSpacing.h"
#include "TabBarStyle.h"
#include "ui/IpAddressControl.h"
#include "ui/UpDownControl.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTabWidget>
#include <QTreeWidget>

#include <algorithm>

namespace ui {
namespace {

// Converts by explicit length, so the view need not end in a null character. The text is taken as
// UTF-8.
QString toQString(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Centre wins over right when both styles are set, and left is the default. Vertically the text is
// centred only with CenterVertically; otherwise it sits at the top.
QWidget* createStatic(const ControlTemplate& control, QWidget* parent) {
    auto* label = new QLabel(toQString(control.text), parent);
    Qt::Alignment alignment = Qt::AlignLeft;
    if (hasStyle(control.style, Style::AlignCenter)) {
        alignment = Qt::AlignHCenter;
    } else if (hasStyle(control.style, Style::AlignRight)) {
        alignment = Qt::AlignRight;
    }
    alignment |= hasStyle(control.style, Style::CenterVertically) ? Qt::AlignVCenter : Qt::AlignTop;
    label->setAlignment(alignment);
    // Static texts wrap at the end of their rectangle unless centred vertically
    // (one line).
    label->setWordWrap(!hasStyle(control.style, Style::CenterVertically));
    // A sunken edge draws a sunken panel frame around the text.
    if (hasStyle(control.style, Style::SunkenEdge)) {
        label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    }
    return label;
}

// Picture and icon controls start as empty labels anchored at the top left, and no content is set
// here. SunkenEdge takes precedence over WhiteFrame for the frame shape.
QWidget* createPicture(const ControlTemplate& control, QWidget* parent) {
    auto* picture = new QLabel(parent);
    picture->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    if (hasStyle(control.style, Style::SunkenEdge)) {
        picture->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    } else if (hasStyle(control.style, Style::WhiteFrame)) {
        picture->setFrameStyle(QFrame::Box | QFrame::Plain);
    }
    // The white WindowText colour is applied whenever WhiteFrame is set. A sunken picture that
    // also has WhiteFrame keeps the sunken frame but gets the white palette.
    if (hasStyle(control.style, Style::WhiteFrame)) {
        QPalette palette = picture->palette();
        palette.setColor(QPalette::WindowText, Qt::white);
        picture->setPalette(palette);
    }
    return picture;
}

// Multiline gives a plain-text edit and anything else a single-line edit. Both honour ReadOnly and
// lose their frame without Border.
QWidget* createEdit(const ControlTemplate& control, QWidget* parent) {
    const bool border = hasStyle(control.style, Style::Border);
    if (hasStyle(control.style, Style::Multiline)) {
        auto* edit = new QPlainTextEdit(toQString(control.text), parent);
        edit->setReadOnly(hasStyle(control.style, Style::ReadOnly));
        // A vertical bar appears only with VScroll. There is never a horizontal bar, so long lines
        // must wrap to the width.
        edit->setVerticalScrollBarPolicy(hasStyle(control.style, Style::VScroll) ? Qt::ScrollBarAsNeeded
                                                                                 : Qt::ScrollBarAlwaysOff);
        edit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        // Tab moves to the next control instead of inserting a tab character, as dialog navigation
        // needs.
        edit->setTabChangesFocus(true);
        if (!border) {
            edit->setFrameStyle(QFrame::NoFrame);
        }
        return edit;
    }
    auto* edit = new QLineEdit(toQString(control.text), parent);
    edit->setReadOnly(hasStyle(control.style, Style::ReadOnly));
    edit->setFrame(border);
    // The platform's edit keeps one blank pixel between its frame and its
    // text, the toolkit's two: narrow edits of numbers need the pixels.
    edit->setTextMargins(-1, 0, -1, 0);
    // Any run of ASCII digits is accepted, including none. A minus sign, a space or a decimal
    // point is refused as it is typed. Text set by code is not checked by the validator.
    if (hasStyle(control.style, Style::NumberOnly)) {
        edit->setValidator(
            new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), edit));
    }
    return edit;
}

// A tree widget without root decoration looks like a flat list, and a click selects the whole row.
// The header shows only with ReportView.
QWidget* createListView(const ControlTemplate& control, QWidget* parent) {
    auto* list = new QTreeWidget(parent);
    list->setRootIsDecorated(false);
    list->setUniformRowHeights(true);
    list->setItemDelegate(new ListRowSpacing(list));
    list->setAllColumnsShowFocus(true);
    list->setColumnCount(1);
    list->setHeaderHidden(!hasStyle(control.style, Style::ReportView));
    // SingleSelection allows one row at a time. Otherwise the user may extend the selection with
    // Shift and Ctrl.
    list->setSelectionMode(hasStyle(control.style, Style::SingleSelection)
                               ? QAbstractItemView::SingleSelection
                               : QAbstractItemView::ExtendedSelection);
    list->setSelectionBehavior(QAbstractItemView::SelectRows);
    if (hasStyle(control.style, Style::Sorted)) {
        // Rows stay in ascending order of their first column, whatever columns
        // the dialog sets up later.
        list->setSortingEnabled(true);
        list->sortByColumn(0, Qt::AscendingOrder);
        // Header clicks are disabled and no indicator is drawn, so the user cannot change the
        // order.
        list->header()->setSectionsClickable(false);
        list->header()->setSortIndicatorShown(false);
        QObject::connect(list->header(), &QHeaderView::sectionCountChanged, list,
                         [list] { list->sortByColumn(0, Qt::AscendingOrder); });
    }
    // Without Border the list draws no frame.
    if (!hasStyle(control.style, Style::Border)) {
        list->setFrameStyle(QFrame::NoFrame);
    }
    return list;
}

// Offers a fixed list only, with no typing. Items are added in template order, and the index is
// set to -1 so nothing is selected at first; controlText reads empty until an item is chosen.
QWidget* createComboBox(const ControlTemplate& control, QWidget* parent) {
    auto* combo = new QComboBox(parent);
    combo->setEditable(false);
    for (const std::string_view item : control.items) {
        combo->addItem(toQString(item));
    }
    combo->setCurrentIndex(-1);
    return combo;
}

// A kind not handled by the switch falls through to a plain, empty widget.
QWidget* createWidget(const ControlTemplate& control, QWidget* parent) {
    switch (control.kind) {
        case ControlKind::StaticText:
            return createStatic(control, parent);
        case ControlKind::Edit:
            return createEdit(control, parent);
        // DefaultButton makes this the button that Enter presses in the dialog.
        case ControlKind::PushButton: {
            auto* button = new QPushButton(toQString(control.text), parent);
            button->setDefault(hasStyle(control.style, Style::DefaultButton));
            return button;
        }
        case ControlKind::CheckBox:
            return new QCheckBox(toQString(control.text), parent);
        case ControlKind::RadioButton:
            // Exclusive within the group the dialog window forms from the template.
            return new DialogRadioButton(toQString(control.text), hasStyle(control.style, Style::TabStop),
                                         parent);
        case ControlKind::GroupBox:
            return new GroupFrame(toQString(control.text), parent);
        case ControlKind::ListView:
            return createListView(control, parent);
        case ControlKind::ComboBox:
            return createComboBox(control, parent);
        // The IP address control and the up-down control are created bare. No fields are filled
        // and no buddy is set here.
        case ControlKind::IpAddress:
            return new IpAddressControl(parent);
        case ControlKind::UpDown:
            return new UpDownControl(parent);
        case ControlKind::TabControl: {
            auto* tabs = new QTabWidget(parent);
            TabBarStyle::applyTo(*tabs);
            return tabs;
        }
        // Pictures and icons share one creator and get the same frames.
        case ControlKind::Picture:
        case ControlKind::Icon:
            return createPicture(control, parent);
    }
    return new QWidget(parent);
}

}  // namespace

// The object name is the control id in decimal, so id 1001 gives "1001". Visibility and enabled
// state come last, after the geometry and focus policy are set.
QWidget* createControl(const ControlTemplate& control, DialogBaseUnits base, QWidget* parent) {
    QWidget* widget = createWidget(control, parent);
    const PixelRect place = toPixels(control.rect.x, control.rect.y, control.rect.cx, control.rect.cy, base);
    int height = place.height;
    // Suppose the converted template height is 120 pixels and the size hint is 22: the box gets
    // 22. A template height below the hint is kept as it is.
    if (control.kind == ControlKind::ComboBox) {
        // The template's height is that of the dropped-down list; the closed box
        // takes the height its font needs.
        height = std::min(height, widget->sizeHint().height());
    }
    widget->setGeometry(place.x, place.y, place.width, height);
    widget->setObjectName(QString::number(control.id));
    // Widgets that take focus at all get StrongFocus (Tab and click) with TabStop, and only
    // ClickFocus without it. Statics, pictures, icons and widgets with NoFocus keep the policy
    // they already have.
    if (widget->focusPolicy() != Qt::NoFocus && control.kind != ControlKind::StaticText &&
        control.kind != ControlKind::Picture && control.kind != ControlKind::Icon) {
        widget->setFocusPolicy(hasStyle(control.style, Style::TabStop) ? Qt::StrongFocus : Qt::ClickFocus);
    }
    // A disabled control also disables its children, such as an address control's fields.
    if (hasStyle(control.style, Style::Disabled)) {
        widget->setEnabled(false);
    }
    // A widget hidden before its parent is shown stays hidden when the parent appears.
    if (hasStyle(control.style, Style::Hidden)) {
        widget->hide();
    }
    return widget;
}

}  // namespace ui
