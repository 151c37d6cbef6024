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
    // initialisation reads it. A missing one is not reported here: it leaves
    // no cache folder, nothing is set, and the toolkit's own initialisation
    // reports it once. FcConfigSetCurrent builds the font set from the caches
    // and takes its own reference.
    if (FcConfigParseAndLoad(config, nullptr, FcFalse) && namesCacheFolder(config)) {
        FcConfigSetCurrent(config);
    }
    FcConfigDestroy(config);
}

}  // namespace ui
