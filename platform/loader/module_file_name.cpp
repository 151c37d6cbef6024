#include "module_file_name.h"

#include <strings.h>

namespace winload {

namespace {

struct ModuleMapping {
    const char* windowsName;
    const char* linuxFile;
};

constexpr ModuleMapping kModules[] = {
    {"TGLINK.dll", "libtglink.so"},
    {"ICMP.DLL", "libtgicmp.so"},
};

}  // namespace

const char* moduleFileName(const char* moduleName) {
    for (const ModuleMapping& mapping : kModules) {
        if (strcasecmp(moduleName, mapping.windowsName) == 0)
            return mapping.linuxFile;
    }
    return moduleName;
}

}  // namespace winload
