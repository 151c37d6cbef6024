// SPDX-License-Identifier: Apache-2.0
#include "ui/FontConfiguration.h"

#include <fontconfig/fontconfig.h>

namespace ui {
namespace {

bool namesCacheFolder(FcConfig* config) {
    FcStrList* folders = FcConfigGetCacheDirs(config);
    if (folders == nullptr) {
        return false;
    }
    const bool named = FcStrListNext(folders) != nullptr;
    FcStrListDone(folders);
    return named;
}

}  // namespace

void loadFontConfiguration() {
    FcConfig* config = FcConfigCreate();
    if (config == nullptr) {
        return;
    }
    // A null name is the default configuration file, as the library's own
    // initialisation reads it; FcConfigSetCurrent builds the font set from
    // the caches and takes its own reference.
    if (FcConfigParseAndLoad(config, nullptr, FcTrue) && namesCacheFolder(config)) {
        FcConfigSetCurrent(config);
    }
    FcConfigDestroy(config);
}

}  // namespace ui
