// SPDX-License-Identifier: Apache-2.0
// The font configuration loaded ahead of the toolkit is the one the font
// library loads on its own, without the templates it reads only to list them.
#include "ui/FontConfiguration.h"

#include <fontconfig/fontconfig.h>
#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

struct ConfigurationFiles {
    std::set<std::string> used;
    int listedOnly = 0;
};

ConfigurationFiles filesOf(FcConfig* config) {
    ConfigurationFiles files;
    FcConfigFileInfoIter iter;
    FcConfigFileInfoIterInit(config, &iter);
    do {
        FcChar8* name = nullptr;
        FcChar8* description = nullptr;
        FcBool enabled = FcFalse;
        if (FcConfigFileInfoIterGet(config, &iter, &name, &description, &enabled)) {
            if (enabled) {
                files.used.insert(reinterpret_cast<const char*>(name));
            } else {
                ++files.listedOnly;
            }
            FcStrFree(name);
            FcStrFree(description);
        }
    } while (FcConfigFileInfoIterNext(config, &iter));
    return files;
}

// What a configuration gives the dialog font: its file and how it is drawn.
std::string dialogFontAnswer(FcConfig* config) {
    FcPattern* asked = FcNameParse(reinterpret_cast<const FcChar8*>("IPAPGothic:pixelsize=12"));
    FcConfigSubstitute(config, asked, FcMatchPattern);
    FcDefaultSubstitute(asked);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(config, asked, &result);
    FcPatternDestroy(asked);
    if (match == nullptr) {
        return {};
    }
    FcObjectSet* drawing = FcObjectSetBuild(FC_FILE, FC_INDEX, FC_ANTIALIAS, FC_HINTING, FC_HINT_STYLE,
                                            FC_AUTOHINT, FC_RGBA, FC_LCD_FILTER, FC_EMBEDDED_BITMAP, nullptr);
    FcPattern* kept = FcPatternFilter(match, drawing);
    FcChar8* text = FcNameUnparse(kept);
    std::string answer = text != nullptr ? reinterpret_cast<const char*>(text) : "";
    FcStrFree(text);
    FcPatternDestroy(kept);
    FcObjectSetDestroy(drawing);
    FcPatternDestroy(match);
    return answer;
}

TEST(FontConfiguration, IsTheFontLibrarysOwnWithoutTheListedOnlyTemplates) {
    ui::loadFontConfiguration();
    FcConfig* loaded = FcConfigReference(nullptr);
    FcConfig* own = FcInitLoadConfigAndFonts();
    ASSERT_NE(loaded, nullptr);
    ASSERT_NE(own, nullptr);

    const ConfigurationFiles loadedFiles = filesOf(loaded);
    const ConfigurationFiles ownFiles = filesOf(own);
    EXPECT_FALSE(loadedFiles.used.empty());
    EXPECT_EQ(loadedFiles.used, ownFiles.used);
    // The library's own reads the templates too; ours is the one in use.
    EXPECT_GT(ownFiles.listedOnly, 0);
    EXPECT_EQ(loadedFiles.listedOnly, 0);

    const std::string answer = dialogFontAnswer(loaded);
    EXPECT_NE(answer.find("ipagp.ttf"), std::string::npos) << answer;
    EXPECT_EQ(answer, dialogFontAnswer(own));

    FcConfigDestroy(own);
    FcConfigDestroy(loaded);
    // The toolkit ends the font library's state at exit; without it, this
    // program does.
    FcFini();
}

}  // namespace
