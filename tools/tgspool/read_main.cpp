// SPDX-License-Identifier: Apache-2.0
// tgspool-read: reads an installed printer through the spooler path of the
// link library, to check an installation:
//
//   tgspool-read PRINTER
//
// Prints the result and system error value of DllGetPrinterStatus and
// DllGetPrinterParam, the status number and the three records. Exit status
// 0 when both reads succeeded, 1 otherwise, 64 for a bad command line.
#include "program_version.h"
#include "tglink.h"

#include <sysexits.h>

#include <cstdint>
#include <cstdio>
#include <cstring>

namespace {

void printRecord(const char* name, const std::int32_t* values, int count) {
    std::printf("%s:", name);
    for (int i = 0; i < count; ++i)
        std::printf(" %d", values[i]);
    std::printf("\n");
}

}  // namespace

int main(int argc, char** argv) {
    constexpr char kUsage[] = "usage: tgspool-read PRINTER\n       tgspool-read --help | --version\n";
    if (argc == 2 && std::strcmp(argv[1], "--help") == 0) {
        std::fputs(kUsage, stdout);
        return 0;
    }
    if (argc == 2 && std::strcmp(argv[1], "--version") == 0) {
        std::printf("tgspool-read %s\n", tgprogram::kVersion);
        return 0;
    }
    if (argc != 2) {
        std::fputs(kUsage, stderr);
        return EX_USAGE;
    }
    PrinterTarget target{};
    target.connectionKind = TG_CONNECTION_SPOOLER;
    target.printerNameLength = static_cast<std::uint32_t>(std::strlen(argv[1]));
    target.printerName = argv[1];

    std::int32_t status = 0;
    std::int32_t systemError = 0;
    const std::int32_t statusResult = DllGetPrinterStatus(&target, &status, &systemError);
    std::printf("DllGetPrinterStatus: result %d, system error %d", statusResult, systemError);
    if (statusResult == TG_OK)
        std::printf(", status %d", status);
    std::printf("\n");

    std::int32_t param[TG_PARAM_COUNT];
    std::int32_t adjust[TG_ADJUST_COUNT];
    std::int32_t address[TG_ADDRESS_COUNT];
    const std::int32_t paramResult = DllGetPrinterParam(&target, param, adjust, address, &systemError);
    std::printf("DllGetPrinterParam: result %d, system error %d\n", paramResult, systemError);
    if (paramResult == TG_OK) {
        printRecord("PrinterParam", param, TG_PARAM_COUNT);
        printRecord("PrinterAdjust", adjust, TG_ADJUST_COUNT);
        printRecord("PrinterAddress", address, TG_ADDRESS_COUNT);
    }
    return statusResult == TG_OK && paramResult == TG_OK ? 0 : 1;
}
