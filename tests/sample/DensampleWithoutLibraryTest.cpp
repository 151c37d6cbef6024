// SPDX-License-Identifier: Apache-2.0
// densample where TGLINK cannot be loaded: this test program lies in a folder
// without libtglink.so.
#include "DensampleTexts.h"
#include "EndsAtStartup.h"
#include "ui/UiScript.h"

#include <gtest/gtest.h>

TEST(DensampleWithoutLibrary, EndsWithStatusZeroAfterTheMessage) {
    ui::UiScript script([](const std::string& message) { ADD_FAILURE() << message; });
    ExpectEndsAtStartup(script, kMsgLibraryMissing);
}
