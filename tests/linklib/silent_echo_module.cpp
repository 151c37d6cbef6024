// SPDX-License-Identifier: Apache-2.0
// An echo module whose printer never answers: every echo request times out.
// Tests put it beside a program so that it is found before the real one.
#include "icmp_api.h"

#include <cerrno>

extern "C" {

__attribute__((visibility("default"))) IcmpHandle IcmpCreateFile(void) {
    static int handle;
    return &handle;
}

__attribute__((visibility("default"))) int IcmpCloseHandle(IcmpHandle) {
    return 1;
}

__attribute__((visibility("default"))) uint32_t IcmpSendEcho(IcmpHandle, IpAddr, const void*, uint16_t,
                                                             const IpOptionInformation*, void*, uint32_t,
                                                             uint32_t) {
    errno = ETIMEDOUT;
    return 0;
}

}  // extern "C"
