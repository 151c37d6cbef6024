// SPDX-License-Identifier: Apache-2.0
// Counts the file descriptors the test process has open, for checks that a
// call leaves no socket or file behind.
#pragma once

namespace tgtest {

// Number of entries in /proc/self/fd, not counting the descriptor used to
// read that directory. Returns -1 if the directory cannot be read.
int openDescriptorCount();

}  // namespace tgtest
