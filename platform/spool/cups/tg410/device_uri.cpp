// SPDX-License-Identifier: Apache-2.0
#include "device_uri.h"

#include <sys/stat.h>

#include <string>

namespace spool {

std::optional<PortTarget> targetOfDeviceUri(std::string_view uri) {
    constexpr std::string_view kScheme = "tg410:";
    if (!uri.starts_with(kScheme))
        return std::nullopt;
    const std::string_view rest = uri.substr(kScheme.size());
    if (rest.starts_with("//"))
        return PortTarget::parse("tcp:" + std::string(rest.substr(2)));
    if (!rest.starts_with("/"))
        return std::nullopt;
    struct stat status {};
    // stat follows links. A path that is missing or is not a socket is treated as a device, and
    // deliverToDevice then refuses anything that is not a character device.
    const bool socket = ::stat(std::string(rest).c_str(), &status) == 0 && S_ISSOCK(status.st_mode);
    return PortTarget::parse((socket ? "unix:" : "device:") + std::string(rest));
}

}  // namespace spool
