// SPDX-License-Identifier: Apache-2.0
// The running program's own file, as the module file name of the program
// (GetModuleFileName with no module) gives it.
#pragma once

#include <string>

namespace winload {

// The full path of the running program; empty when it cannot be told.
std::string GetModuleFileNameA();

}  // namespace winload
