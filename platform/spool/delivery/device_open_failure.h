// SPDX-License-Identifier: Apache-2.0
// What the spooler says when a printer device such as /dev/usb/lp0 cannot
// be opened: the device, the system's reason, and what the user can do.
#pragma once

#include <string>

namespace spool {

// The text for a device at `path` that failed to open with `error`. For a
// refused access it names `group`, the device's group (on Debian the printer
// devices belong to group "lp", taken when `group` is empty), and how to join it.
std::string deviceOpenFailure(const std::string& path, int error, const std::string& group);

// The name of the group that owns `path`; empty when unknown.
std::string deviceGroup(const std::string& path);

}  // namespace spool
