// SPDX-License-Identifier: Apache-2.0
// A resource the program needs and never registered stops it at once, with a
// message naming the kind and the id.
#include "ui/AcceleratorTable.h"
#include "ui/MenuTemplate.h"
#include "ui/ResourceTable.h"
#include "ui/Resources.h"
#include "ui/TemplateRegistry.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

// One lookup of an id that nothing registered, paired with the text the process must print as it
// stops; EXPECT_DEATH matches that text as a regular expression.
struct MissingCase {
    std::function<void()> lookUp;
    std::string message;
};

}  // namespace

TEST(MissingResourceDeathTest, EachKindStopsTheProgramNamingKindAndId) {
    // The threadsafe style runs each death check in a freshly started copy of the test binary
    // instead of forking the current process.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const MissingCase cases[] = {
        {[] { ui::TemplateRegistry::require(9001); }, "missing resource: dialog template 9001"},
        {[] { ui::ResourceTable<ui::MenuTemplate>::require(9002); }, "missing resource: menu 9002"},
        {[] { ui::ResourceTable<ui::AcceleratorTable>::require(9003); },
         "missing resource: accelerator table 9003"},
        {[] { ui::LoadBitmap(9004); }, "missing resource: bitmap 9004"},
        {[] { ui::LoadIcon(9005, 16); }, "missing resource: icon 9005"},
    };
    for (const MissingCase& missing : cases) {
        // Each lookup runs in its own child process, so the five stops do not end this test.
        EXPECT_DEATH(missing.lookUp(), missing.message);
    }
}

// After add, require returns a reference to the same stored object that find points to, and that
// object keeps its single popup.
TEST(ResourceTable, RequireGivesBackTheRegisteredResource) {
    // Id 9010 with one popup holding one item; static, so it stays alive for the rest of the run.
    static const ui::MenuTemplate menu{.id = 9010, .popups = {ui::popup("A", {ui::item(1, "B")})}};
    ui::ResourceTable<ui::MenuTemplate>::add(menu.id, menu);
    EXPECT_EQ(&ui::ResourceTable<ui::MenuTemplate>::require(9010),
              ui::ResourceTable<ui::MenuTemplate>::find(9010));
    EXPECT_EQ(ui::ResourceTable<ui::MenuTemplate>::require(9010).popups.size(), 1u);
}
