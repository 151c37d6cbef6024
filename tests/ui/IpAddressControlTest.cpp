// SPDX-License-Identifier: Apache-2.0
// The four-field address control: octets in and out, empty fields, range and
// typing.
#include "ui/IpAddressControl.h"

#include <QApplication>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using Octets = ui::IpAddressControl::Octets;

TEST(IpAddressControl, OctetsRoundTripFirstOctetFirst) {
    ui::IpAddressControl control;
    for (const Octets& address : {Octets{10, 1, 2, 3}, Octets{255, 255, 255, 255}, Octets{0, 0, 0, 0}}) {
        control.SetAddress(address);
        EXPECT_EQ(control.GetAddress(), address);
        EXPECT_EQ(control.NonBlankFieldCount(), 4);
    }
    control.SetAddress({192, 168, 10, 20});
    EXPECT_EQ(control.field(0)->text(), QStringLiteral("192"));
    EXPECT_EQ(control.field(3)->text(), QStringLiteral("20"));
}

TEST(IpAddressControl, EmptyFieldsReadAsZero) {
    struct Case {
        const char* fields[4];
        Octets address;
        int nonBlank;
    };
    const Case cases[] = {
        {{"192", "168", "", ""}, {192, 168, 0, 0}, 2},
        {{"10", "1", "2", ""}, {10, 1, 2, 0}, 3},
        {{"", "", "", ""}, {0, 0, 0, 0}, 0},
        {{"", "7", "", "9"}, {0, 7, 0, 9}, 2},
    };
    ui::IpAddressControl control;
    for (const auto& c : cases) {
        for (int i = 0; i < 4; ++i) {
            control.field(i)->setText(QString::fromUtf8(c.fields[i]));
        }
        EXPECT_EQ(control.GetAddress(), c.address);
        EXPECT_EQ(control.NonBlankFieldCount(), c.nonBlank);
        EXPECT_EQ(control.IsBlank(), c.nonBlank == 0);
    }
    control.SetAddress({1, 2, 3, 4});
    control.ClearAddress();
    EXPECT_TRUE(control.IsBlank());
    EXPECT_EQ(control.GetAddress(), (Octets{0, 0, 0, 0}));
}

TEST(IpAddressControl, TypingKeepsEachFieldWithinAnOctetAndMovesOn) {
    ui::IpAddressControl control;
    QSignalSpy changed(&control, &ui::IpAddressControl::addressChanged);
    control.SetFieldFocus(0);
    QTest::keyClicks(control.field(0), "300");  // beyond an octet: corrected to 255
    EXPECT_EQ(control.field(0)->text(), QStringLiteral("255"));
    EXPECT_EQ(control.focusWidget(), control.field(1));  // three digits move on
    QTest::keyClicks(control.field(1), "x1.");           // letters refused; '.' moves on
    EXPECT_EQ(control.field(1)->text(), QStringLiteral("1"));
    EXPECT_EQ(control.focusWidget(), control.field(2));
    QTest::keyClicks(control.field(2), "..");  // '.' in an empty field moves on too
    EXPECT_EQ(control.focusWidget(), control.field(3));
    QTest::keyClicks(control.field(3), "0123");  // at most three digits
    EXPECT_EQ(control.field(3)->text(), QStringLiteral("012"));
    EXPECT_EQ(control.GetAddress(), (Octets{255, 1, 0, 12}));
    EXPECT_GT(changed.count(), 0);

    control.field(2)->setFocus();
    QTest::keyClick(control.field(2), Qt::Key_Backspace);  // empty field: back to the previous one
    EXPECT_EQ(control.focusWidget(), control.field(1));
}

// Types text key by key into whatever has the focus, as a user does.
void TypeKeys(const char* keys) {
    for (const char* key = keys; *key != '\0'; ++key) {
        QWidget* focused = QApplication::focusWidget();
        ASSERT_NE(focused, nullptr) << "no focus before '" << *key << "'";
        QTest::keyClick(focused, *key);
    }
}

TEST(IpAddressControl, ADottedAddressTypedKeyByKeyLandsFieldByField) {
    struct Case {
        Octets shown;
        const char* typed;
        Octets address;
    };
    const Case cases[] = {
        {{192, 168, 10, 20}, "127.0.0.2", {127, 0, 0, 2}},
        {{192, 168, 10, 20}, "192.168.100.200", {192, 168, 100, 200}},
        {{0, 0, 0, 0}, "10.1.2.3", {10, 1, 2, 3}},
        {{1, 2, 3, 4}, "255 255 255 0", {255, 255, 255, 0}},  // blanks separate like '.'
        {{192, 168, 10, 20}, "127.001.002.003", {127, 1, 2, 3}},
    };
    QWidget window;
    auto* control = new ui::IpAddressControl(&window);
    auto* other = new QLineEdit(&window);
    other->move(0, 40);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    for (const auto& c : cases) {
        control->SetAddress(c.shown);
        other->setFocus();
        control->setFocus();  // as the dialog gives its first tab stop the focus
        ASSERT_EQ(QApplication::focusWidget(), control->field(0));
        TypeKeys(c.typed);
        EXPECT_EQ(control->GetAddress(), c.address) << c.typed;
    }

    // Backspace empties a field and then goes back to the previous one, whose
    // text it goes on deleting.
    control->SetAddress({10, 1, 2, 3});
    control->SetFieldFocus(3);
    QTest::keyClick(control->field(3), Qt::Key_Backspace);  // the selected "3"
    EXPECT_EQ(control->field(3)->text(), QString());
    QTest::keyClick(control->field(3), Qt::Key_Backspace);
    EXPECT_EQ(QApplication::focusWidget(), control->field(2));
    QTest::keyClick(control->field(2), Qt::Key_Backspace);
    EXPECT_EQ(control->field(2)->text(), QString());
    EXPECT_EQ(control->GetAddress(), (Octets{10, 1, 0, 0}));
}

}  // namespace
