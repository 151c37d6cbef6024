// SPDX-License-Identifier: Apache-2.0
#include "target_validation.h"

#include "spool/reply_layout.h"

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace tglink {

namespace {

constexpr std::uint32_t kShortestPrinterName = 2;
constexpr std::uint32_t kLongestPrinterName = 65535;

bool isValidSpoolerTarget(const PrinterTarget& target, CallKind kind) {
    if (target.printerNameLength < kShortestPrinterName || target.printerNameLength > kLongestPrinterName ||
        target.printerName == nullptr) {
        return false;
    }
    // Writing calls skip the name cap. strnlen stops one character past the limit, so it reads no
    // further even for a longer name; the NUL's position, not printerNameLength, decides the cap.
    return kind == CallKind::Writing || strnlen(target.printerName, spool::reply::kLongestPrinterName + 1) <=
                                            spool::reply::kLongestPrinterName;
}

bool isValidNetworkTarget(const PrinterTarget& target) {
    const std::uint8_t* a = target.ipAddress;
    const bool allZero = a[0] == 0 && a[1] == 0 && a[2] == 0 && a[3] == 0;
    const bool allOnes = a[0] == 255 && a[1] == 255 && a[2] == 255 && a[3] == 255;
    // port is unsigned, so only values above 65535 fail and 0 passes.
    return !allZero && !allOnes && target.port <= 65535;
}

}  // namespace

bool isValidTarget(const PrinterTarget& target, CallKind kind) {
    switch (target.connectionKind) {
        case TG_CONNECTION_SPOOLER:
            return isValidSpoolerTarget(target, kind);
        case TG_CONNECTION_NETWORK:
            return isValidNetworkTarget(target);
        // Any connectionKind other than 0 or 1 is refused as an invalid target.
        default:
            return false;
    }
}

}  // namespace tglink
