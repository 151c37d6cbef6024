// SPDX-License-Identifier: Apache-2.0
#include "send_from_c.h"

#include "bind_export.h"

#include <dlfcn.h>
#include <string.h>

// Holds the five entry points that bindAll looks up by name. They stay valid only while the
// library is open, so sendFromC closes it only after sendAll has returned.
struct SendFunctions {
    DllSetPrinterParamFn setParam;
    DllSetPrinterAdjustFn setAdjust;
    DllSetPrinterAddFn setAddress;
    DllGetPrinterParamFn getParam;
    DllResetPrinterFn reset;
};

// Returns nonzero only when all five lookups succeed. Because && stops at the first missing
// export, the members after it are left unset.
static int bindAll(void* library, struct SendFunctions* f) {
    return bindExport(library, "DllSetPrinterParam", &f->setParam, sizeof f->setParam) &&
           bindExport(library, "DllSetPrinterAdjust", &f->setAdjust, sizeof f->setAdjust) &&
           bindExport(library, "DllSetPrinterAdd", &f->setAddress, sizeof f->setAddress) &&
           bindExport(library, "DllGetPrinterParam", &f->getParam, sizeof f->getParam) &&
           bindExport(library, "DllResetPrinter", &f->reset, sizeof f->reset);
}

/* The operating parameters follow the ten DIP switches. */
#define FIRST_SENT_PARAM (TG_dipSwitch10 + 1)

static int sendAll(const struct SendFunctions* f, const PrinterTarget* target, const int32_t* param,
                   const int32_t* adjust, const int32_t* address) {
    int32_t systemError = 0;
    int32_t readParam[TG_PARAM_COUNT];
    int32_t readAdjust[TG_ADJUST_COUNT];
    int32_t readAddress[TG_ADDRESS_COUNT];
    // The three records are set, then all are read back and compared, and the printer is reset
    // only if every comparison matched. The parameter comparison starts at FIRST_SENT_PARAM, so
    // the DIP switch entries, which are never sent, are left out. Each call overwrites
    // systemError, and its value is never read.
    return f->setParam(target, param, &systemError) == TG_OK &&
           f->setAdjust(target, adjust, &systemError) == TG_OK &&
           f->setAddress(target, address, &systemError) == TG_OK &&
           f->getParam(target, readParam, readAdjust, readAddress, &systemError) == TG_OK &&
           memcmp(readParam + FIRST_SENT_PARAM, param + FIRST_SENT_PARAM,
                  (TG_PARAM_COUNT - FIRST_SENT_PARAM) * sizeof(int32_t)) == 0 &&
           memcmp(readAdjust, adjust, sizeof readAdjust) == 0 &&
           memcmp(readAddress, address, sizeof readAddress) == 0 && f->reset(target, &systemError) == TG_OK;
}

int sendFromC(const char* libraryFile, const PrinterTarget* target, const int32_t* param,
              const int32_t* adjust, const int32_t* address) {
    // RTLD_NOW resolves every symbol at load time, so an unresolved dependency fails here rather
    // than at a later call.
    void* library = dlopen(libraryFile, RTLD_NOW | RTLD_LOCAL);
    if (library == NULL)
        return -1;
    struct SendFunctions functions;
    // Because of short-circuiting, sendAll runs only when every pointer in functions has been
    // bound.
    const int sent = bindAll(library, &functions) && sendAll(&functions, target, param, adjust, address);
    // Runs whether or not the send succeeded, so the pointers in functions are no longer usable
    // after this line.
    dlclose(library);
    return sent ? 0 : -1;
}
