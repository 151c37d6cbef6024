// SPDX-License-Identifier: Apache-2.0
// Message boxes: button sets and texts, the scripted seam and the real box.
#include "ModalDriver.h"
#include "ui/MessageBox.h"
#include "ui/UiScript.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Checks, for each button style, the results messageBoxButtons lists in display order, the result
// Escape gives, and the Japanese text of each button. The texts are built by mapping each listed
// result through messageBoxButtonText, so a wrong order in the result list also shows up as wrong
// texts.
TEST(MessageBoxButtons, EachStyleHasItsButtonsAndEscapeResult) {
    // One style with its button texts and results, both in display order, and the result Escape
    // must give.
    struct Case {
        unsigned style;
        std::vector<std::string> texts;
        std::vector<int> results;
        int escape;
    };
    // Escape gives Cancel where the set has it, No for Yes/No, Abort for Abort/Retry/Ignore and OK
    // for OK alone.
    const Case cases[] = {
        {ui::MB_OK, {"OK"}, {ui::IDOK}, ui::IDOK},
        {ui::MB_OKCANCEL, {"OK", "キャンセル"}, {ui::IDOK, ui::IDCANCEL}, ui::IDCANCEL},
        {ui::MB_YESNO, {"はい(&Y)", "いいえ(&N)"}, {ui::IDYES, ui::IDNO}, ui::IDNO},
        {ui::MB_YESNOCANCEL,
         {"はい(&Y)", "いいえ(&N)", "キャンセル"},
         {ui::IDYES, ui::IDNO, ui::IDCANCEL},
         ui::IDCANCEL},
        {ui::MB_RETRYCANCEL, {"再試行(&R)", "キャンセル"}, {ui::IDRETRY, ui::IDCANCEL}, ui::IDCANCEL},
        {ui::MB_ABORTRETRYIGNORE,
         {"中止(&A)", "再試行(&R)", "無視(&I)"},
         {ui::IDABORT, ui::IDRETRY, ui::IDIGNORE},
         ui::IDABORT},
    };
    for (const auto& c : cases) {
        // Icons and default-button bits do not change the set.
        const unsigned style = c.style | ui::MB_ICONEXCLAMATION | ui::MB_DEFBUTTON2;
        // Streaming the style number onto each expectation names the failing case in the test
        // output.
        EXPECT_EQ(ui::messageBoxButtons(style), c.results) << c.style;
        EXPECT_EQ(ui::messageBoxEscapeResult(style), c.escape) << c.style;
        std::vector<std::string> texts;
        for (const int result : c.results) {
            texts.push_back(ui::messageBoxButtonText(result));
        }
        EXPECT_EQ(texts, c.texts) << c.style;
    }
    // Two result values are pinned to their numbers, so code that stores or compares the raw
    // numbers stays in step with the constants.
    EXPECT_EQ(ui::IDOK, 1);
    EXPECT_EQ(ui::IDNO, 7);
}

// The script is live for the whole test: it is built in place with a reporter that collects each
// failure message. The optional lets a test end the script early with reset() and then check what
// it reported on ending.
class MessageScriptTest : public ::testing::Test {
protected:
    std::vector<std::string> failures;
    // failures is declared before script, so it is built first and destroyed after it; the
    // reporter, which captures this, can still push into it while the script is being destroyed.
    std::optional<ui::UiScript> script{std::in_place, [this](const std::string& m) {
                                           failures.push_back(m);
                                       }};
};

// Two expected messages are queued and used in order. Each MessageBox call returns the queued
// answer without showing a box, and shownMessages keeps the title, style and answer of each call.
TEST_F(MessageScriptTest, ScriptedAnswerIsReturnedAndTheBoxRecorded) {
    script->expectMessage("設定値が変更されています。\n送信しますか？", ui::IDNO);
    script->expectMessage("終わります。", ui::IDOK);
    EXPECT_EQ(ui::MessageBox("設定値が変更されています。\n送信しますか？", "リモートパネル",
                             ui::MB_YESNOCANCEL | ui::MB_ICONEXCLAMATION),
              ui::IDNO);
    EXPECT_EQ(ui::MessageBox("終わります。", "リモートパネル", ui::MB_OK | ui::MB_ICONINFORMATION), ui::IDOK);
    ASSERT_EQ(script->shownMessages().size(), 2u);
    EXPECT_EQ(script->shownMessages()[0].title, "リモートパネル");
    EXPECT_EQ(script->shownMessages()[0].style, ui::MB_YESNOCANCEL | ui::MB_ICONEXCLAMATION);
    EXPECT_EQ(script->shownMessages()[1].answer, ui::IDOK);
    // Ending the script checks for unused expectations; with both used, no failure is reported.
    script.reset();
    EXPECT_TRUE(failures.empty());
}

// With nothing queued, each box reports one failure that contains its text and returns the escape
// result of its style at once, e.g. MB_YESNO gives IDNO without waiting for input.
TEST_F(MessageScriptTest, UnexpectedBoxFailsAndGetsItsEscapeResultWithoutBlocking) {
    const std::pair<unsigned, int> cases[] = {
        {ui::MB_OK, ui::IDOK},
        {ui::MB_OKCANCEL, ui::IDCANCEL},
        {ui::MB_YESNO, ui::IDNO},
        {ui::MB_ABORTRETRYIGNORE, ui::IDABORT},
    };
    for (const auto& [style, escape] : cases) {
        // Cleared on each pass, so each case counts only its own failure.
        failures.clear();
        EXPECT_EQ(ui::MessageBox("予期しない", "リモートパネル", style), escape);
        ASSERT_EQ(failures.size(), 1u);
        EXPECT_NE(failures[0].find("予期しない"), std::string::npos);
    }
}

// A text that does not match and an answer the style cannot give each report a failure. Each call
// still takes its expectation off the queue and returns the style's escape result, so nothing is
// left over when the script ends.
TEST_F(MessageScriptTest, WrongTextOrImpossibleAnswerFailsAndConsumesTheExpectation) {
    script->expectMessage("あ", ui::IDYES);
    EXPECT_EQ(ui::MessageBox("い", "t", ui::MB_YESNO), ui::IDNO);
    script->expectMessage("う", ui::IDYES);
    EXPECT_EQ(ui::MessageBox("う", "t", ui::MB_OK), ui::IDOK);  // no Yes button on this box
    EXPECT_EQ(failures.size(), 2u);
    // Cleared so that only failures reported by ending the script are checked below.
    failures.clear();
    script.reset();
    EXPECT_TRUE(failures.empty()) << "both expectations were used";
}

TEST_F(MessageScriptTest, ExpectationLeftOverFailsWhenTheScriptEnds) {
    script->expectMessage("来なかった", ui::IDOK);
    script.reset();
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_NE(failures[0].find("来なかった"), std::string::npos);
}

// A second UiScript made while one is live takes the boxes: it answers its own expectation and
// reports the unexpected box to its own reporter. When it goes out of scope, active() points at
// the fixture's script again, which then reports the next unexpected box.
TEST_F(MessageScriptTest, InnerScriptAnswersAndItsEndHandsBackToTheOuterOne) {
    std::vector<std::string> innerFailures;
    {
        ui::UiScript inner([&](const std::string& m) { innerFailures.push_back(m); });
        inner.expectMessage("内側", ui::IDYES);
        EXPECT_EQ(ui::MessageBox("内側", "t", ui::MB_YESNO), ui::IDYES);
        EXPECT_EQ(ui::MessageBox("予期しない", "t", ui::MB_YESNO), ui::IDNO);
    }
    EXPECT_EQ(innerFailures.size(), 1u);
    EXPECT_TRUE(failures.empty()) << "the outer script saw nothing while the inner one ran";
    // &*script is the address of the UiScript held inside the optional.
    EXPECT_EQ(ui::UiScript::active(), &*script);
    EXPECT_EQ(ui::MessageBox("外側", "t", ui::MB_OKCANCEL), ui::IDCANCEL);
    EXPECT_EQ(failures.size(), 1u);
}

// The real box, answered by a button press from the event loop it runs.
struct RealBoxRun {
    // result is what MessageBox returned; the other fields are read from the box while it is open.
    int result = 0;
    QString title;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QStringList buttons;
};

// Shows a real box with the given style plus the stop icon. From inside the box's loop it records
// the title, the icon and the button texts in order, then clicks the button whose text equals
// press; when no button matches, it closes the box with 0.
RealBoxRun answerRealBox(unsigned style, const QString& press) {
    RealBoxRun run;
    // The returned timer must outlive the MessageBox call below, so it is held in a local. run is
    // captured by reference and filled while the box is open.
    const auto driver = onNextModal([&](QWidget& modal) {
        auto* box = qobject_cast<QMessageBox*>(&modal);
        if (box == nullptr) {
            ADD_FAILURE() << "the modal window is no message box";
            // A modal window that is not a box is still ended, so the call below returns instead
            // of blocking.
            static_cast<QDialog&>(modal).done(0);
            return;
        }
        run.title = box->windowTitle();
        run.icon = box->icon();
        QAbstractButton* chosen = nullptr;
        // Every button text is recorded before any click, so run.buttons holds the full set even
        // when press matches an early button.
        for (QAbstractButton* button : box->buttons()) {
            run.buttons << button->text();
            if (button->text() == press) {
                chosen = button;
            }
        }
        if (chosen != nullptr) {
            chosen->click();
        } else {
            box->done(0);
        }
    });
    // MB_ICONSTOP is added to every style; the test below expects it to show as
    // QMessageBox::Critical.
    run.result = ui::MessageBox("本文", "リモートパネル", style | ui::MB_ICONSTOP);
    return run;
}

// For three styles, the real box shows the button texts in the set's order, the given title and
// the critical icon, and it returns the pressed button's result, e.g. pressing いいえ(&N) on
// Yes/No/Cancel gives IDNO.
TEST(RealMessageBox, ShowsJapaneseButtonsInOrderWithTitleAndIconAndReturnsTheChoice) {
    struct Case {
        unsigned style;
        QStringList buttons;
        QString press;
        int result;
    };
    const Case cases[] = {
        {ui::MB_YESNOCANCEL, {"はい(&Y)", "いいえ(&N)", "キャンセル"}, "いいえ(&N)", ui::IDNO},
        {ui::MB_OKCANCEL, {"OK", "キャンセル"}, "キャンセル", ui::IDCANCEL},
        {ui::MB_ABORTRETRYIGNORE, {"中止(&A)", "再試行(&R)", "無視(&I)"}, "無視(&I)", ui::IDIGNORE},
    };
    for (const auto& c : cases) {
        const RealBoxRun run = answerRealBox(c.style, c.press);
        EXPECT_EQ(run.result, c.result) << c.press.toStdString();
        EXPECT_EQ(run.title, QStringLiteral("リモートパネル"));
        EXPECT_EQ(run.icon, QMessageBox::Critical);
        EXPECT_EQ(run.buttons, c.buttons);
    }
}

}  // namespace

namespace {

// The result of a real box answered by one key stroke; a key that chooses no
// button fails and closes the box.
int answerRealBoxByKey(unsigned style, Qt::Key key, Qt::KeyboardModifiers modifiers) {
    // Works like answerRealBox, but sends one key to the focused widget, or to the box when
    // nothing has focus, and then checks whether a button went down. If none did, the box is
    // closed with 0 so that the call returns.
    const auto driver = onNextModal([&](QWidget& modal) {
        auto* box = qobject_cast<QMessageBox*>(&modal);
        // ASSERT_NE inside the lambda returns only from the lambda, not from the test.
        ASSERT_NE(box, nullptr);
        // Alt+letter goes to the active window only.
        EXPECT_TRUE(QTest::qWaitForWindowActive(box));
        QTest::keyClick(box->focusWidget() != nullptr ? box->focusWidget() : box, key, modifiers);
        const QList<QAbstractButton*> buttons = box->buttons();
        // The key is taken to have chosen a button when a button is found held down after the
        // click; if none is, the failure is reported and the box is closed.
        if (std::none_of(buttons.begin(), buttons.end(),
                         [](const QAbstractButton* b) { return b->isDown(); })) {
            ADD_FAILURE() << "the key pressed no button";
            box->done(0);
        }
    });
    // The icon here is not checked; only the returned result is.
    return ui::MessageBox("本文", "リモートパネル", style | ui::MB_ICONQUESTION);
}

// The letter marked with & in a button's text chooses that button, with or without Alt, e.g. N on
// Yes/No/Cancel gives IDNO. The Y case with MB_DEFBUTTON2 shows that the letter wins over the
// default button.
TEST(RealMessageBox, TheKeyLetterOfAButtonChoosesItAloneOrWithAlt) {
    struct Case {
        unsigned style;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int result;
    };
    const Case cases[] = {
        {ui::MB_YESNOCANCEL, Qt::Key_N, Qt::NoModifier, ui::IDNO},
        {ui::MB_YESNOCANCEL, Qt::Key_N, Qt::AltModifier, ui::IDNO},
        {ui::MB_YESNOCANCEL, Qt::Key_Y, Qt::AltModifier, ui::IDYES},
        {ui::MB_YESNO | ui::MB_DEFBUTTON2, Qt::Key_Y, Qt::NoModifier, ui::IDYES},
        {ui::MB_ABORTRETRYIGNORE, Qt::Key_R, Qt::NoModifier, ui::IDRETRY},
    };
    for (const auto& c : cases) {
        // The style, key and modifiers are streamed so a failing case can be told apart.
        EXPECT_EQ(answerRealBoxByKey(c.style, c.key, c.modifiers), c.result)
            << c.style << " key " << c.key << " modifiers " << c.modifiers;
    }
}

}  // namespace
