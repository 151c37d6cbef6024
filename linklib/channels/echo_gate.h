// SPDX-License-Identifier: Apache-2.0
// The echo test that every network call makes before it connects: one ICMP
// echo request to the printer's address through the echo module "ICMP.DLL".
#pragma once

#include <cstdint>

namespace tglink {

// True when an echo reply with success status came back within a second.
// On failure the error number of a failing system call goes to the system
// error value; a missing reply records nothing.
bool echoTestPasses(const std::uint8_t (&address)[4], std::int32_t* systemError);

}  // namespace tglink
