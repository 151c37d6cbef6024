// SPDX-License-Identifier: Apache-2.0
/*
 * tgctl-bench-one: the library calls a rollout makes for one network
 * printer, from a plain C program - read, set the two records that differ,
 * read back and compare, reset. The baseline of the rollout benchmark runs
 * one of these per printer, one after the other.
 *
 *   tgctl-bench-one PORT MIRROR DENSITY      (printer 127.0.0.1:PORT)
 *
 * Exit status 0 when the printer read back what was sent and was reset.
 */
#include "bind_export.h"
#include "tglink.h"

#include <dlfcn.h>
#include <limits.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

struct Functions {
    DllGetPrinterParamFn getParam;
    DllSetPrinterParamFn setParam;
    DllSetPrinterAdjustFn setAdjust;
    DllResetPrinterFn reset;
};

/* The library beside this program. */
static void* openLibrary(void) {
    char path[PATH_MAX];
    const ssize_t length = readlink("/proc/self/exe", path, sizeof path - 32);
    if (length <= 0)
        return NULL;
    path[length] = '\0';
    char* slash = strrchr(path, '/');
    if (slash == NULL)
        return NULL;
    strcpy(slash + 1, "libtglink.so.1");
    return dlopen(path, RTLD_NOW | RTLD_LOCAL);
}

static int apply(const struct Functions* f, const PrinterTarget* target, int32_t mirror, int32_t density) {
    int32_t error = 0;
    int32_t param[TG_PARAM_COUNT], adjust[TG_ADJUST_COUNT], address[TG_ADDRESS_COUNT];
    int32_t readParam[TG_PARAM_COUNT], readAdjust[TG_ADJUST_COUNT], readAddress[TG_ADDRESS_COUNT];
    if (f->getParam(target, param, adjust, address, &error) != TG_OK)
        return -1;
    param[TG_mirrorPrint] = mirror;
    adjust[TG_thermalDensity] = density;
    return f->setParam(target, param, &error) == TG_OK && f->setAdjust(target, adjust, &error) == TG_OK &&
                   f->getParam(target, readParam, readAdjust, readAddress, &error) == TG_OK &&
                   readParam[TG_mirrorPrint] == mirror && memcmp(readAdjust, adjust, sizeof adjust) == 0 &&
                   f->reset(target, &error) == TG_OK
               ? 0
               : -1;
}

int main(int argc, char** argv) {
    if (argc != 4) {
        fprintf(stderr, "usage: tgctl-bench-one PORT MIRROR DENSITY\n");
        return 64;
    }
    PrinterTarget target;
    memset(&target, 0, sizeof target);
    target.connectionKind = TG_CONNECTION_NETWORK;
    target.ipAddress[0] = 127;
    target.ipAddress[3] = 1;
    target.port = (uint32_t)strtoul(argv[1], NULL, 10);
    void* library = openLibrary();
    struct Functions f;
    if (library == NULL || !bindExport(library, "DllGetPrinterParam", &f.getParam, sizeof f.getParam) ||
        !bindExport(library, "DllSetPrinterParam", &f.setParam, sizeof f.setParam) ||
        !bindExport(library, "DllSetPrinterAdjust", &f.setAdjust, sizeof f.setAdjust) ||
        !bindExport(library, "DllResetPrinter", &f.reset, sizeof f.reset))
        return 2;
    const int result = apply(&f, &target, (int32_t)atoi(argv[2]), (int32_t)atoi(argv[3]));
    dlclose(library);
    return result == 0 ? 0 : 2;
}
