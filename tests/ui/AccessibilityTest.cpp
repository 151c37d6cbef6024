// SPDX-License-Identifier: Apache-2.0
// What a screen reader and a keyboard user meet in a dialog built from a
// template: roles, names from labels and group titles, the framework's own
// controls, radio groups under Tab and the arrow keys, and group titles drawn
// on the dialog's own ground.
#include "SampleTemplates.h"
#include "ui/ControlNames.h"
#include "ui/DataExchange.h"
#include "ui/Dialog.h"
#include "ui/IpAddressControl.h"
#include "ui/StatusBarCtrl.h"
#include "ui/ToolBarCtrl.h"
#include "ui/UpDownControl.h"

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

#include <gtest/gtest.h>

#include <optional>

namespace {

using ui::ControlKind;
using ui::Style;

QAccessibleInterface* accessibleOf(QWidget* widget) {
    return QAccessible::queryAccessibleInterface(widget);
}

// A group box holding another one, and a row "label, list, edit, arrows".
const ui::DialogTemplate& nestedDialog() {
    static const ui::DialogTemplate dialog{
        .id = 9010,
        .caption = "入れ子",
        .rect = {0, 0, 200, 160},
        .font = {"ＭＳ Ｐゴシック", 9},
        .controls = {
            {.kind = ControlKind::GroupBox,
             .text = "外(&O)",
             .rect = {5, 5, 150, 100},
             .style = Style::Group},
            {.kind = ControlKind::RadioButton,
             .id = 61,
             .text = "外の(&1)",
             .rect = {10, 15, 60, 10},
             .style = Style::Group | Style::TabStop},
            {.kind = ControlKind::GroupBox, .text = "内", .rect = {10, 30, 100, 60}, .style = Style::Group},
            {.kind = ControlKind::RadioButton,
             .id = 71,
             .text = "内の",
             .rect = {15, 45, 60, 10},
             .style = Style::Group | Style::TabStop},
            {.kind = ControlKind::StaticText, .text = "行(&R)", .rect = {5, 110, 30, 10}},
            {.kind = ControlKind::ComboBox,
             .id = 81,
             .rect = {40, 110, 30, 50},
             .style = Style::TabStop,
             .items = {"後方", "前方"}},
            {.kind = ControlKind::Edit, .id = 82, .rect = {75, 110, 20, 13}, .style = Style::TabStop},
            {.kind = ControlKind::UpDown, .id = 83, .rect = {95, 110, 10, 13}, .style = Style::AutoBuddy},
            {.kind = ControlKind::PushButton, .id = 84, .text = "押す", .rect = {110, 110, 30, 13}},
            {.kind = ControlKind::Edit, .id = 85, .rect = {145, 110, 20, 13}},
        }};
    return dialog;
}

TEST(ControlNames, FieldsTakeTheLabelBeforeThemAndControlsTheirInnermostGroupBox) {
    const ui::DialogTemplate& tmpl = nestedDialog();
    struct Case {
        std::size_t index;
        std::optional<std::size_t> label;
        std::optional<std::size_t> frame;
    };
    const Case cases[] = {
        {1, std::nullopt, 0},             // radio: its own text, the outer box
        {3, std::nullopt, 2},             // radio inside the inner box
        {5, 4, std::nullopt},             // the row's drop-down list
        {6, 4, std::nullopt},             // its edit, past the list
        {7, 4, std::nullopt},             // its arrows
        {8, std::nullopt, std::nullopt},  // a push button has its own text
        {9, std::nullopt, std::nullopt},  // an edit after a button has no label
        {4, std::nullopt, std::nullopt},  // labels and boxes are not described
        {2, std::nullopt, std::nullopt},
        {99, std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ui::namingLabelOf(tmpl, c.index), c.label) << c.index;
        EXPECT_EQ(ui::framingGroupOf(tmpl, c.index), c.frame) << c.index;
    }
    // A group box after its buttons in the template still frames them.
    const ui::DialogTemplate& choice = sample::choiceDialog();
    EXPECT_EQ(ui::framingGroupOf(choice, 0), choice.controls.size() - 1);

    const std::pair<std::string_view, QString> texts[] = {
        {"あり(&A)", "あり(A)"}, {"A&&B", "A&B"}, {"末尾&", "末尾&"}, {"", ""}, {"&&&X", "&X"}};
    for (const auto& [marked, plain] : texts) {
        EXPECT_EQ(ui::withoutMnemonicMarks(marked), plain) << marked;
    }
}

TEST(Accessibility, RadioButtonsAreRadioButtonsDescribedByTheirGroupAndFieldsNamedByTheirLabels) {
    ui::Dialog dialog(nestedDialog());
    ASSERT_TRUE(dialog.Create(nullptr));
    // A drop-down list is called by the item it shows, as every one on this
    // desktop is; its label reaches it as the label relation (the label's
    // mnemonic leads to it).
    dialog.GetDlgItemAs<QComboBox>(81)->setCurrentIndex(1);
    const auto labels = accessibleOf(dialog.GetDlgItem(81))->relations(QAccessible::Label);
    ASSERT_EQ(labels.size(), 1);
    EXPECT_EQ(labels[0].first->object(), dialog.controlAt(4));
    struct Case {
        int id;
        QAccessible::Role role;
        QString name;
        QString description;
    };
    const Case cases[] = {
        {61, QAccessible::RadioButton, "外の(1)", "外(O)"},
        {71, QAccessible::RadioButton, "内の", "内"},
        {81, QAccessible::ComboBox, "前方", ""},
        {82, QAccessible::EditableText, "行(R)", ""},
        {83, QAccessible::SpinBox, "行(R)", ""},
        {84, QAccessible::Button, "押す", ""},
    };
    for (const Case& c : cases) {
        QAccessibleInterface* iface = accessibleOf(dialog.GetDlgItem(c.id));
        ASSERT_NE(iface, nullptr) << c.id;
        EXPECT_EQ(iface->role(), c.role) << c.id;
        EXPECT_EQ(iface->text(QAccessible::Name), c.name) << c.id;
        EXPECT_EQ(iface->text(QAccessible::Description), c.description) << c.id;
    }
}

TEST(Accessibility, AddressFieldsAndUpDownArrowsAreNamedAfterTheirField) {
    ui::Dialog address(sample::addressDialog());
    ASSERT_TRUE(address.Create(nullptr));
    auto* control = address.GetDlgItemAs<ui::IpAddressControl>(sample::kAddress);
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(accessibleOf(control)->role(), QAccessible::Grouping);
    EXPECT_EQ(accessibleOf(control)->text(QAccessible::Name), QStringLiteral("IPアドレス(A)"));
    for (int i = 0; i < 4; ++i) {
        QAccessibleInterface* field = accessibleOf(control->field(i));
        EXPECT_EQ(field->role(), QAccessible::EditableText);
        EXPECT_EQ(field->text(QAccessible::Name), QStringLiteral("IPアドレス(A)"));
        EXPECT_EQ(field->text(QAccessible::Description), QStringLiteral("第%1フィールド").arg(i + 1));
    }
    EXPECT_EQ(accessibleOf(address.GetDlgItem(sample::kPort))->text(QAccessible::Name),
              QStringLiteral("ソケット通信ポート番号"));

    ui::Dialog nested(nestedDialog());
    ASSERT_TRUE(nested.Create(nullptr));
    auto* arrows = nested.GetDlgItemAs<ui::UpDownControl>(83);
    ASSERT_NE(arrows, nullptr);
    arrows->SetRange32(10, -10);
    arrows->SetPos32(4);
    QAccessibleValueInterface* value = accessibleOf(arrows)->valueInterface();
    ASSERT_NE(value, nullptr);
    EXPECT_EQ(value->currentValue().toInt(), 4);
    EXPECT_EQ(value->minimumValue().toInt(), -10);
    EXPECT_EQ(value->maximumValue().toInt(), 10);
    QStringList arrowNames;
    for (QToolButton* arrow : arrows->findChildren<QToolButton*>()) {
        arrowNames << accessibleOf(arrow)->text(QAccessible::Name);
    }
    EXPECT_EQ(arrowNames, (QStringList{"上", "下"}));
}

TEST(Accessibility, StatusBarAndToolBarHaveTheirRoles) {
    ui::Dialog dialog(sample::addressDialog());
    ASSERT_TRUE(dialog.Create(nullptr));
    ui::StatusBarCtrl status;
    status.Create(dialog, 59393);
    status.SetText(0, "準備完了");
    ui::ToolBarCtrl tools;
    tools.Create(dialog, 59392);
    EXPECT_EQ(accessibleOf(status.widget())->role(), QAccessible::StatusBar);
    EXPECT_EQ(accessibleOf(tools.widget())->role(), QAccessible::ToolBar);
    QAccessibleInterface* part = accessibleOf(status.widget())->child(0);
    ASSERT_NE(part, nullptr);
    EXPECT_EQ(part->text(QAccessible::Name), QStringLiteral("準備完了"));
}

// Keys in the two-group dialog: group 21-23 and group 31-32, every button a
// template Tab stop, then the count edit.
class RadioKeys : public ::testing::Test {
protected:
    class Bound : public ui::Dialog {
    public:
        Bound() : ui::Dialog(sample::twoGroupsDialog()) {}
        int m_left = -1;
        int m_right = -1;
        std::vector<int> m_clicks;

    protected:
        void DoDataExchange(ui::DataExchange& dx) override {
            dx.Radio(21, m_left);
            dx.Radio(31, m_right);
        }
        void OnNotify(int controlId, ui::Notification notification) override {
            if (notification == ui::Notification::Clicked) {
                m_clicks.push_back(controlId);
            }
        }
    };

    void SetUp() override {
        ASSERT_TRUE(dialog.Create(nullptr));
        dialog.window()->show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.window()));
    }
    static int focused() {
        QWidget* focus = QApplication::focusWidget();
        return focus != nullptr ? focus->objectName().toInt() : 0;
    }
    static void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
    }
    bool checked(int id) { return dialog.GetDlgItemAs<QRadioButton>(id)->isChecked(); }

    Bound dialog;
};

TEST_F(RadioKeys, TabEntersAGroupAtItsCheckedButtonAndAGroupWithoutOneAtEachTabStop) {
    dialog.m_left = 2;
    dialog.m_right = -1;
    dialog.UpdateData(false);
    dialog.GetDlgItem(sample::kCount)->setFocus();
    // Backwards from the edit: the unchecked group's two Tab stops, then the
    // checked button of the first group only.
    const int backwards[] = {32, 31, 23, sample::kRows};
    for (const int id : backwards) {
        press(Qt::Key_Backtab, Qt::ShiftModifier);
        EXPECT_EQ(focused(), id);
    }
    // Forwards again: wraps into the first group at its checked button.
    press(Qt::Key_Tab);
    EXPECT_EQ(focused(), 23);
    // Checking a button of the second group makes it that group's only stop.
    dialog.GetDlgItemAs<QRadioButton>(32)->click();
    dialog.GetDlgItem(sample::kCount)->setFocus();
    press(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(focused(), 32);
    press(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(focused(), 23);
}

TEST_F(RadioKeys, ArrowsMoveThroughTheGroupInTemplateOrderWrappingAndCheckAsTheyGo) {
    dialog.m_left = 0;
    dialog.m_right = 0;
    dialog.UpdateData(false);
    dialog.GetDlgItem(21)->setFocus();
    dialog.GetDlgItem(22)->setEnabled(false);  // passed over
    struct Step {
        Qt::Key key;
        int focus;
    };
    const Step steps[] = {{Qt::Key_Down, 23}, {Qt::Key_Right, 21}, {Qt::Key_Up, 23}, {Qt::Key_Left, 21}};
    for (const Step& step : steps) {
        press(step.key);
        EXPECT_EQ(focused(), step.focus) << step.key;
        EXPECT_TRUE(checked(step.focus)) << step.key;
    }
    EXPECT_EQ(dialog.m_clicks, (std::vector<int>{23, 21, 23, 21})) << "each move notifies the dialog";
    EXPECT_TRUE(checked(31)) << "the other group is untouched";
    ASSERT_TRUE(dialog.UpdateData(true));
    EXPECT_EQ(dialog.m_left, 0);
}

TEST(GroupFrame, TheTitleStandsOnWhatLiesBehindTheFrameAndTheLineStopsAtIt) {
    // A page lies on a ground of another colour than its own palette's, as a
    // tab page lies on its tab control.
    static const ui::DialogTemplate page{
        .id = 9011,
        .rect = {0, 0, 120, 60},
        .font = {"ＭＳ Ｐゴシック", 9},
        .style = ui::DialogStyle::Child,
        .controls = {{.kind = ControlKind::GroupBox, .text = "見出し", .rect = {5, 5, 100, 40}}}};
    QWidget ground;
    ground.resize(300, 200);
    ground.setAutoFillBackground(true);
    QPalette groundColours = ground.palette();
    groundColours.setColor(QPalette::Window, Qt::red);
    ground.setPalette(groundColours);
    ui::Dialog dialog(page);
    ASSERT_TRUE(dialog.Create(&ground));
    QPalette pageColours = dialog.window()->palette();
    pageColours.setColor(QPalette::Window, Qt::darkGray);
    dialog.window()->setPalette(pageColours);
    dialog.window()->show();

    QWidget* frame = dialog.controlAt(0);
    const QImage image = ground.grab().toImage();
    const QPoint origin = frame->mapTo(&ground, QPoint(0, 0));
    const int lineRow = QFontMetrics(frame->font()).height() / 2;
    EXPECT_EQ(image.pixelColor(origin + QPoint(9, lineRow)), QColor(Qt::red)) << "the gap before the title";
    EXPECT_NE(image.pixelColor(origin + QPoint(4, lineRow)), QColor(Qt::red)) << "the line left of the title";
}

}  // namespace
