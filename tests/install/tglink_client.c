// SPDX-License-Identifier: Apache-2.0
/*
 * A program of someone else's that uses the installed link library: built
 * with pkg-config (or find_package(tglink)) and linked against libtglink,
 * it reads the settings of the network printer at 127.0.0.1:PORT and
 * prints the thermal density.
 */
#include <stdio.h>
#include <stdlib.h>
#include <tglink.h>

int main(int argc, char** argv) {
    if (argc != 2) {
        fprintf(stderr, "usage: tglink_client PORT\n");
        return 2;
    }
    PrinterTarget target = {TG_CONNECTION_NETWORK, 0, NULL, {127, 0, 0, 1}, (uint32_t)atoi(argv[1])};
    int32_t param[TG_PARAM_COUNT];
    int32_t adjust[TG_ADJUST_COUNT];
    int32_t address[TG_ADDRESS_COUNT];
    int32_t systemError = 0;
    const int32_t result = DllGetPrinterParam(&target, param, adjust, address, &systemError);
    printf("result=%d systemError=%d thermalDensity=%d port=%d\n", (int)result, (int)systemError,
           (int)adjust[TG_thermalDensity], (int)address[TG_port]);
    return result == TG_OK ? 0 : 1;
}
