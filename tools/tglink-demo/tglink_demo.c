// SPDX-License-Identifier: Apache-2.0
/*
 * tglink-demo - how a C program uses the printer link library.
 *
 *   tglink-demo [--remote] ADDRESS PORT
 *
 * Loads libtglink.so from the demo's own folder (a build tree), else the
 * installed libtglink.so.1 from the library path, binds the functions it
 * needs by name, and then, against the network printer at ADDRESS:PORT:
 * reads all settings and prints them, changes the direct-thermal print
 * density by one step, resets the printer so that it takes the value into
 * use, reads the settings back and shows the change. Every step prints its
 * return code and system error value.
 *
 * Only addresses in 127.0.0.0/8 are used unless --remote is given.
 * Exit status: 0 when every step succeeded and the change reads back.
 */
#include "tglink.h"

#include <arpa/inet.h>
#include <dlfcn.h>
#include <limits.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

// The names are in the order of the param record, so paramNames[i] labels param[i] when printed.
static const char* const paramNames[TG_PARAM_COUNT] = {"dipSwitch1",
                                                       "dipSwitch2",
                                                       "dipSwitch3",
                                                       "dipSwitch4",
                                                       "dipSwitch5",
                                                       "dipSwitch6",
                                                       "dipSwitch7",
                                                       "dipSwitch8",
                                                       "dipSwitch9",
                                                       "dipSwitch10",
                                                       "wireBreakErrorAtPowerOn",
                                                       "paperCheckAtPowerOn",
                                                       "errorBuzzer",
                                                       "cutterMode",
                                                       "autoTopAlignment",
                                                       "autoCutReturnTime",
                                                       "thinPaperMode",
                                                       "blackMarkEdge",
                                                       "zeroSlash",
                                                       "startupState",
                                                       "feedSwitchPrint",
                                                       "autoCutFeed",
                                                       "parallelAckWidth",
                                                       "inputPrime",
                                                       "autoStatusSend",
                                                       "backFeedSpeed",
                                                       "coverCloseStopPosition",
                                                       "printDirection",
                                                       "mirrorPrint"};

// Labels for the adjust record, indexed the same way; TG_thermalDensity indexes both this array
// and the record.
static const char* const adjustNames[TG_ADJUST_COUNT] = {
    "thermalDensity",        "transferDensity",   "feedAdjust",
    "cutPositionAdjust",     "autoCutFeedAdjust", "returnPositionAdjust",
    "standbyPositionAdjust", "xPositionAdjust"};

// Labels for the address record. The first three are printed as dotted addresses, the rest as
// plain numbers.
static const char* const addressNames[TG_ADDRESS_COUNT] = {"ipAddress", "subnetMask", "gateway",
                                                           "dhcpBootp", "rarp",       "port"};

// The loaded library and the three functions the demo calls. The handle is kept so that it can be
// passed to dlclose at the end.
struct Library {
    void* handle;
    DllGetPrinterParamFn getPrinterParam;
    DllSetPrinterAdjustFn setPrinterAdjust;
    DllResetPrinterFn resetPrinter;
};

// One full read of the printer: the three records that DllGetPrinterParam fills.
struct Settings {
    int32_t param[TG_PARAM_COUNT];
    int32_t adjust[TG_ADJUST_COUNT];
    int32_t address[TG_ADDRESS_COUNT];
};

/* dlsym gives an object pointer; copying its bytes is the portable way to
 * turn it into a function pointer. */
static int bindFunction(void* handle, const char* name, void* function, size_t size) {
    // dlsym returns NULL when the name is not exported, and the function pointer is then left
    // unset.
    void* symbol = dlsym(handle, name);
    if (symbol == NULL) {
        fprintf(stderr, "tglink-demo: the library has no function %s\n", name);
        return 0;
    }
    // Copies exactly size bytes, the size of the target pointer, from the symbol into it.
    memcpy(function, &symbol, size);
    return 1;
}

static int loadLibrary(struct Library* library) {
    char path[PATH_MAX];
    // readlink does not add a terminator, so one byte is kept free for it.
    ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1);
    if (length <= 0)
        return 0;
    path[length] = '\0';
    char* slash = strrchr(path, '/');
    // Replaces the executable's name after the last slash with the library name, after checking
    // that the result fits. For example, build/tglink-demo becomes build/libtglink.so.
    if (slash == NULL || (size_t)(slash - path) + sizeof "/libtglink.so" > sizeof path)
        return 0;
    strcpy(slash, "/libtglink.so");

    // RTLD_NOW resolves all of the library's symbols at load time, so a missing dependency fails
    // here rather than at the first call.
    library->handle = dlopen(path, RTLD_NOW | RTLD_LOCAL);
    // Falls back to the installed library only when no file lies next to the executable. A file
    // that exists but fails to load is reported instead of being passed over.
    if (library->handle == NULL && access(path, F_OK) != 0)
        library->handle = dlopen("libtglink.so.1", RTLD_NOW | RTLD_LOCAL);
    if (library->handle == NULL) {
        fprintf(stderr, "tglink-demo: cannot load the link library: %s\n", dlerror());
        return 0;
    }
    // Stops at the first function that is not found, so exactly one message names it.
    return bindFunction(library->handle, "DllGetPrinterParam", &library->getPrinterParam,
                        sizeof library->getPrinterParam) &&
           bindFunction(library->handle, "DllSetPrinterAdjust", &library->setPrinterAdjust,
                        sizeof library->setPrinterAdjust) &&
           bindFunction(library->handle, "DllResetPrinter", &library->resetPrinter,
                        sizeof library->resetPrinter);
}

// Prints the four bytes in their order in memory, first byte first.
static void printAddress(const char* name, int32_t element) {
    unsigned char bytes[4];
    memcpy(bytes, &element, sizeof bytes);
    printf("  %-24s %u.%u.%u.%u\n", name, bytes[0], bytes[1], bytes[2], bytes[3]);
}

static void printSettings(const struct Settings* settings) {
    printf("PrinterParam:\n");
    for (int i = 0; i < TG_PARAM_COUNT; ++i)
        printf("  %-24s %d\n", paramNames[i], (int)settings->param[i]);
    printf("PrinterAdjust:\n");
    for (int i = 0; i < TG_ADJUST_COUNT; ++i)
        printf("  %-24s %d\n", adjustNames[i], (int)settings->adjust[i]);
    printf("PrinterAddress:\n");
    // Address entries from ipAddress through gateway are printed dotted; the remaining entries,
    // from dhcpBootp on, are printed as plain numbers.
    for (int i = TG_ipAddress; i <= TG_gateway; ++i)
        printAddress(addressNames[i], settings->address[i]);
    for (int i = TG_dhcpBootp; i < TG_ADDRESS_COUNT; ++i)
        printf("  %-24s %d\n", addressNames[i], (int)settings->address[i]);
}

// Prints every step's outcome, then tells the caller whether it was TG_OK, so that steps can be
// chained with &&.
static int report(const char* step, int32_t result, int32_t systemError) {
    printf("%-44s return code %d, system error %d\n", step, (int)result, (int)systemError);
    return result == TG_OK;
}

static int parseTarget(int argc, char** argv, PrinterTarget* target) {
    // remote is 0 or 1 and shifts the positions of ADDRESS and PORT. It is set only when the first
    // argument is --remote and there are four arguments in all.
    int remote = argc == 4 && strcmp(argv[1], "--remote") == 0;
    // Accepts exactly ADDRESS PORT, or --remote ADDRESS PORT.
    if (argc != 3 + remote)
        return 0;
    const char* addressText = argv[1 + remote];
    const char* portText = argv[2 + remote];

    struct in_addr address;
    if (inet_pton(AF_INET, addressText, &address) != 1) {
        fprintf(stderr, "tglink-demo: not an IPv4 address: %s\n", addressText);
        return 0;
    }
    memset(target, 0, sizeof *target);
    target->connectionKind = TG_CONNECTION_NETWORK;
    // s_addr is in network byte order, so ipAddress[0] is the first number of the dotted address,
    // the one checked against 127.
    memcpy(target->ipAddress, &address.s_addr, 4);
    if (target->ipAddress[0] != 127 && !remote) {
        fprintf(stderr, "tglink-demo: %s is not a loopback address; add --remote to use it\n", addressText);
        return 0;
    }
    char* end = NULL;
    unsigned long port = strtoul(portText, &end, 10);
    // Rejects an empty port, trailing characters and values above 65535. For example, "9100x"
    // fails on its trailing x.
    if (*portText == '\0' || *end != '\0' || port > 65535) {
        fprintf(stderr, "tglink-demo: not a port number: %s\n", portText);
        return 0;
    }
    target->port = (uint32_t)port;
    return 1;
}

int main(int argc, char** argv) {
    PrinterTarget target;
    if (!parseTarget(argc, argv, &target)) {
        fprintf(stderr, "usage: tglink-demo [--remote] ADDRESS PORT\n");
        // Exits with status 2 for a wrong command line and 1 for any later failure.
        return 2;
    }
    struct Library library;
    if (!loadLibrary(&library))
        return 1;

    struct Settings before, after;
    int32_t systemError = 0;
    int ok =
        report("read the settings (DllGetPrinterParam)",
               library.getPrinterParam(&target, before.param, before.adjust, before.address, &systemError),
               systemError);
    if (ok) {
        printSettings(&before);

        int32_t adjust[TG_ADJUST_COUNT];
        // Starts from the values read, so only thermalDensity differs in what is sent.
        memcpy(adjust, before.adjust, sizeof adjust);
        // Steps up below 10 and down from 10 on: 4 becomes 5, and 10 becomes 9.
        adjust[TG_thermalDensity] += before.adjust[TG_thermalDensity] < 10 ? 1 : -1;
        printf("changing thermalDensity from %d to %d\n", (int)before.adjust[TG_thermalDensity],
               (int)adjust[TG_thermalDensity]);
        // && runs the steps in order and stops at the first one that does not return TG_OK, so the
        // read back happens only after a successful reset.
        ok = report("send the adjustments (DllSetPrinterAdjust)",
                    library.setPrinterAdjust(&target, adjust, &systemError), systemError) &&
             report("reset the printer (DllResetPrinter)", library.resetPrinter(&target, &systemError),
                    systemError) &&
             report("read back (DllGetPrinterParam)",
                    library.getPrinterParam(&target, after.param, after.adjust, after.address, &systemError),
                    systemError);
        if (ok) {
            printf("thermalDensity read back: %d (%s)\n", (int)after.adjust[TG_thermalDensity],
                   after.adjust[TG_thermalDensity] == adjust[TG_thermalDensity]
                       ? "changed as sent"
                       : "DIFFERS from what was sent");
            // Success needs the read-back value to equal the value sent, not only every call to
            // return TG_OK.
            ok = after.adjust[TG_thermalDensity] == adjust[TG_thermalDensity];
        }
    }
    // Reached whether or not the steps succeeded. The handle is open here because loadLibrary
    // returned true.
    dlclose(library.handle);
    return ok ? 0 : 1;
}
