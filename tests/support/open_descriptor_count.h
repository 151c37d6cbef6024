// Counts the file descriptors the test process has open, for checks that a
// call leaves no socket or file behind.
#ifndef TG_TESTS_OPEN_DESCRIPTOR_COUNT_H
#define TG_TESTS_OPEN_DESCRIPTOR_COUNT_H

namespace tgtest {

// Number of entries in /proc/self/fd, not counting the descriptor used to
// read that directory. Returns -1 if the directory cannot be read.
int openDescriptorCount();

} // namespace tgtest

#endif
