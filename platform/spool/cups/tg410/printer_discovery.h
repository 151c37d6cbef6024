// SPDX-License-Identifier: Apache-2.0
// The T410 printers the tg410 backend offers when CUPS asks it for devices
// (the backend run without arguments, as for `lpinfo -v`): USB printer
// devices whose IEEE 1284 device ID names the T410 family, and the device
// sockets of simulators named in TG410_DEVICE_SOCKETS (set for the backend
// through SetEnv in cups-files.conf). Each one becomes a line
//   direct tg410:/dev/usb/lp0 "KVT Tagstamper T410" "KVT Tagstamper T410 USB (lp0)" "MFG:KVT;..." ""
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace spool {

struct FoundPrinter {
    std::string uri;
    std::string makeAndModel;
    std::string info;
    std::string deviceId;
};

// The value of `key` in an IEEE 1284 device ID ("MFG:KVT;MDL:...;"), keys
// compared without case, the long forms MANUFACTURER and MODEL too; empty
// when missing.
std::string deviceIdField(std::string_view deviceId, std::string_view key);

// A device ID of the T410 family: maker KVT, model "Tagstamper T410..." (any
// case).
bool namesT410(std::string_view deviceId);

// The usblp printers under the kernel's usbmisc class folder
// (/sys/class/usbmisc: lpN/device/ieee1284_id) whose device ID names the
// T410, as tg410:/dev/usb/lpN, in name order.
std::vector<FoundPrinter> findUsbPrinters(const std::filesystem::path& usbmiscClass);

// The paths in a colon-separated list that are Unix sockets, as simulator
// printers.
std::vector<FoundPrinter> findDeviceSockets(std::string_view list);

// The backend's line for `printer`; quotes and control characters in its
// texts become blanks.
std::string discoveryLine(const FoundPrinter& printer);

}  // namespace spool
