// SPDX-License-Identifier: Apache-2.0
#include "echo_gate.h"

#include "icmp_api.h"
#include "library_loader.h"
#include "system_error.h"

#include <cerrno>
#include <cstring>

namespace tglink {

namespace {

constexpr std::uint32_t kEchoTimeoutMs = 1000;
constexpr std::uint8_t kEchoTimeToLive = 255;

// Loads the echo module and looks its three entry points up; unloads it again
// when any is missing. unload() forgets them.
struct EchoModule {
    winload::HMODULE module = nullptr;
    IcmpCreateFileFn createFile = nullptr;
    IcmpCloseHandleFn closeHandle = nullptr;
    IcmpSendEchoFn sendEcho = nullptr;

    bool load() {
        module = winload::LoadLibraryA("ICMP.DLL");
        if (module == nullptr)
            return false;
        createFile = winload::GetProcAddressAs<IcmpCreateFileFn>(module, "IcmpCreateFile");
        closeHandle = winload::GetProcAddressAs<IcmpCloseHandleFn>(module, "IcmpCloseHandle");
        sendEcho = winload::GetProcAddressAs<IcmpSendEchoFn>(module, "IcmpSendEcho");
        if (createFile != nullptr && closeHandle != nullptr && sendEcho != nullptr)
            return true;
        const int lookupError = errno;
        unload();
        errno = lookupError;
        return false;
    }

    void unload() {
        winload::FreeLibrary(module);
        *this = EchoModule{};
    }
};

// The echo module and its entry points, held process-wide for the duration
// of one echo test; the library's calls do not overlap.
EchoModule g_echo;

// The error number to keep after a failed echo: none for a missing reply.
void recordEchoFailure(std::int32_t* systemError, int errorNumber) {
    if (errorNumber != ETIMEDOUT)
        recordSystemError(systemError, errorNumber);
}

}  // namespace

bool echoTestPasses(const std::uint8_t (&address)[4], std::int32_t* systemError) {
    if (!g_echo.load()) {
        recordSystemError(systemError, errno);
        return false;
    }
    const IcmpHandle handle = g_echo.createFile();
    if (handle == ICMP_INVALID_HANDLE) {
        recordSystemError(systemError, errno);
        g_echo.unload();
        return false;
    }

    IpAddr destination = 0;
    std::memcpy(&destination, address, sizeof destination);
    IpOptionInformation options{};
    options.Ttl = kEchoTimeToLive;
    IcmpEchoReply reply[1]{};
    const std::uint32_t replies =
        g_echo.sendEcho(handle, destination, nullptr, 0, &options, reply, sizeof reply, kEchoTimeoutMs);
    const int sendError = errno;

    g_echo.closeHandle(handle);
    g_echo.unload();

    if (replies == 0) {
        recordEchoFailure(systemError, sendError);
        return false;
    }
    return reply[0].Status == IP_SUCCESS;
}

}  // namespace tglink
