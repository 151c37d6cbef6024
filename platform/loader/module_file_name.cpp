// SPDX-License-Identifier: Apache-2.0
#include "module_file_name.h"

#include <strings.h>

// The build says where an installed copy keeps its libraries and modules,
// relative to the folder of its programs (e.g. "../lib") and to the folder
// of its libraries (e.g. "tglink").
#ifndef TG_LIBRARY_FOLDER_FROM_PROGRAMS
#error "TG_LIBRARY_FOLDER_FROM_PROGRAMS must be defined by the build"
#endif
#ifndef TG_MODULE_FOLDER_FROM_PROGRAMS
#error "TG_MODULE_FOLDER_FROM_PROGRAMS must be defined by the build"
#endif
#ifndef TG_MODULE_FOLDER_FROM_LIBRARIES
#error "TG_MODULE_FOLDER_FROM_LIBRARIES must be defined by the build"
#endif

namespace winload {

namespace {

struct ModuleMapping {
    const char* windowsName;
    ModuleFile file;
};

constexpr ModuleMapping kModules[] = {
    {"TGLINK.dll", {"libtglink.so.1", TG_LIBRARY_FOLDER_FROM_PROGRAMS, nullptr}},
    {"ICMP.DLL", {"libtgicmp.so", TG_MODULE_FOLDER_FROM_PROGRAMS, TG_MODULE_FOLDER_FROM_LIBRARIES}},
};

}  // namespace

ModuleFile moduleFile(const char* moduleName) {
    for (const ModuleMapping& mapping : kModules) {
        if (strcasecmp(moduleName, mapping.windowsName) == 0)
            return mapping.file;
    }
    return {moduleName, nullptr, nullptr};
}

const char* moduleFileName(const char* moduleName) {
    return moduleFile(moduleName).fileName;
}

}  // namespace winload
