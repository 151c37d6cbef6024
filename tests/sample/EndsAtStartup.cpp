// SPDX-License-Identifier: Apache-2.0
#include "EndsAtStartup.h"

#include "CDensampleDlg.h"
#include "DensampleTexts.h"
#include "ui/MessageBox.h"
#include "ui/UiScript.h"

#include <gtest/gtest.h>

#include <string>

// Scripts the single expected stop box, answered with OK. DoModal must then throw ui::ProcessExit
// instead of returning, with exit status 0. Exactly that one box must be shown, captioned with the
// program name, and no dialog at all.
void ExpectEndsAtStartup(ui::UiScript& script, std::string_view text) {
    script.expectMessage(std::string(text), ui::IDOK);
    CDensampleDlg dialog;
    EXPECT_THROW(dialog.DoModal(), ui::ProcessExit);
    EXPECT_EQ(script.exitStatus(), 0);
    ASSERT_EQ(script.shownMessages().size(), 1u);
    EXPECT_EQ(script.shownMessages()[0].title, kProgramName);
    EXPECT_EQ(script.shownMessages()[0].style, ui::MB_OK | ui::MB_ICONSTOP);
    EXPECT_TRUE(script.shownDialogs().empty()) << "the window never opens without a value";
}
