// SPDX-License-Identifier: Apache-2.0
// After the program's registration (the test program makes it as the panel
// does at start-up) every resource id the panel's headers name is found.
#include "CIconMenu.h"
#include "DipSwitchBitmaps.h"
#include "MainIconMenu.h"
#include "ReadFailIcon.h"
#include "ResourceIds.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>

TEST(PanelResources, EveryNamedIdIsFoundAfterRegistration) {
    // Pictures drawn by the program's own code rather than registered.
    const auto dipSwitchPicture = [](int id) {
        return !LoadDipSwitchBitmap(id).isNull();
    };
    const std::map<std::string, std::function<bool(int)>> drawn = {
        {"IDI_READ_FAIL",
         [](int) {
             return !ReadFailIcon(QSize(32, 32)).isNull();
         }},
        {"IDB_DIPSW_BACKGROUND", dipSwitchPicture},
        {"IDB_DIPSW_ON", dipSwitchPicture},
        {"IDB_DIPSW_OFF", dipSwitchPicture},
    };
    const auto ids = tgtest::namedResourceIds(TG_PANEL_RESOURCE_HEADERS);
    ASSERT_FALSE(ids.empty());
    for (const tgtest::NamedResourceId& id : ids) {
        const auto drawing = drawn.find(id.name);
        EXPECT_TRUE(drawing != drawn.end() ? drawing->second(id.value) : tgtest::isRegistered(id))
            << id.name << " = " << id.value;
    }
    // The menu's pictures: one never registered stops the program, which
    // the test program's script turns into a failure.
    CIconMenu menu;
    EXPECT_NO_THROW(LoadMainIconMenu(menu));
}
