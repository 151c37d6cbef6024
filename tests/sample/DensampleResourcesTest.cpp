// SPDX-License-Identifier: Apache-2.0
// After the program's registration (the test program makes it as densample
// does at start-up) every resource id densample's headers name is found.
#include "DensampleIcon.h"
#include "ResourceIds.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>

TEST(DensampleResources, EveryNamedIdIsFoundAfterRegistration) {
    // The program's icon comes from the program's own resource file.
    const std::map<std::string, std::function<bool(int)>> drawn = {
        {"IDR_MAINFRAME",
         [](int) {
             return !DensampleIconPicture().isNull();
         }},
    };
    const auto ids = tgtest::namedResourceIds(TG_DENSAMPLE_RESOURCE_HEADERS);
    ASSERT_FALSE(ids.empty());
    for (const tgtest::NamedResourceId& id : ids) {
        const auto drawing = drawn.find(id.name);
        EXPECT_TRUE(drawing != drawn.end() ? drawing->second(id.value) : tgtest::isRegistered(id))
            << id.name << " = " << id.value;
    }
}
