// SPDX-License-Identifier: Apache-2.0
// tgctl's --help and --version texts.
#pragma once

#include <string>

namespace tgctl {

// The help, ending with the element names and the values each takes (the
// bash completion reads the names from there).
std::string helpText();
std::string versionText();

}  // namespace tgctl
