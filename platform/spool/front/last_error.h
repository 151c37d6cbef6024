// SPDX-License-Identifier: Apache-2.0
// The errno value a failing spooler call leaves for its caller's thread.
#pragma once

namespace spool {

// Records `error` as the calling thread's last error and in errno.
void setLastError(int error);

}  // namespace spool
