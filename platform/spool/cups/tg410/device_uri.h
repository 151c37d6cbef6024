// SPDX-License-Identifier: Apache-2.0
// The device URIs of the tg410 backend:
//   tg410:/dev/usb/lp0          a printer device (read back for replies)
//   tg410:/run/t410-sim.sock    a Unix stream socket such as the simulator's
//                               device endpoint (a path that is a socket)
//   tg410://HOST:PORT           raw TCP
#pragma once

#include "port_target.h"

#include <optional>
#include <string_view>

namespace spool {

std::optional<PortTarget> targetOfDeviceUri(std::string_view uri);

}  // namespace spool
