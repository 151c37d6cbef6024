// SPDX-License-Identifier: Apache-2.0
// Gives the calling process mounts of its own, for a test's child process
// that needs a small or full file system (a tmpfs) without touching the
// system's: as root a mount namespace, otherwise a user namespace in which
// the process is root. The process must be single-threaded (a freshly
// forked child).
#pragma once

namespace tgtest {

// False when the system allows neither.
bool enterPrivateMountNamespace();

}  // namespace tgtest
