// SPDX-License-Identifier: Apache-2.0
// Opening the files under the spool root. Anyone who can write there could
// put a named pipe, a device, a directory or a huge sparse file in an
// entry's place: each file is opened without blocking, refused unless the
// opened descriptor is a regular file, and refused unread when it is larger
// than the caller allows. Calls return 0 or an errno value.
#pragma once

#include "file_descriptor.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdint>
#include <filesystem>
#include <string>

namespace spool {

// The error of an entry that is not a regular file (what open gives for a
// socket). A file larger than allowed fails with EFBIG.
inline constexpr int kNotRegularFile = ENXIO;

// Opens `path` with `flags` (O_RDONLY or O_RDWR, optionally O_CREAT with
// mode 0644); symbolic links are not followed. `status`, when set, gets the
// opened file's status.
int openRegularFile(const std::filesystem::path& path, int flags, std::uint64_t maxSize, FileDescriptor& file,
                    struct stat* status = nullptr);

// Reads the rest of an opened file, at most `maxSize` bytes.
int readOpenedFile(int fd, std::uint64_t maxSize, std::string& bytes);

}  // namespace spool
