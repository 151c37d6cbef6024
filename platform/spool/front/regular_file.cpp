// SPDX-License-Identifier: Apache-2.0
#include "regular_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace spool {

int openRegularFile(const std::filesystem::path& path, int flags, std::uint64_t maxSize, FileDescriptor& file,
                    struct stat* status) {
    FileDescriptor opened(::open(path.c_str(), flags | O_NONBLOCK | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC, 0644));
    if (!opened.valid())
        return errno;
    struct stat own {};
    struct stat& openedStatus = status ? *status : own;
    if (::fstat(opened.get(), &openedStatus) != 0)
        return errno;
    if (!S_ISREG(openedStatus.st_mode))
        return kNotRegularFile;
    if (static_cast<std::uint64_t>(openedStatus.st_size) > maxSize)
        return EFBIG;
    file = std::move(opened);
    return 0;
}

int readOpenedFile(int fd, std::uint64_t maxSize, std::string& bytes) {
    bytes.clear();
    char buffer[8192];
    for (;;) {
        const ssize_t count = ::read(fd, buffer, sizeof buffer);
        if (count == 0)
            return 0;
        if (count < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        // The file may have grown since it was opened.
        if (bytes.size() + static_cast<std::size_t>(count) > maxSize)
            return EFBIG;
        bytes.append(buffer, static_cast<std::size_t>(count));
        // A regular file gives less than asked only at its end: no read
        // is needed to see the end of a small entry.
        if (static_cast<std::size_t>(count) < sizeof buffer)
            return 0;
    }
}

}  // namespace spool
