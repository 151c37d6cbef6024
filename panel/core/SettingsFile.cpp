// SPDX-License-Identifier: Apache-2.0
#include "SettingsFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <vector>

namespace SettingsFile {
namespace {

constexpr int kOpenFlags = O_CLOEXEC | O_NONBLOCK | O_NOCTTY;
constexpr mode_t kNewFileMode = 0666;  // less the umask, as a plain create gives
constexpr std::size_t kSize = SettingsImage::kSize;

class OpenFile {
public:
    explicit OpenFile(int fd) : m_fd(fd) {}
    ~OpenFile() {
        if (m_fd >= 0) {
            ::close(m_fd);
        }
    }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;

    int get() const { return m_fd; }
    // Closes now: 0 or the errno value of close.
    int Close() {
        const int result = ::close(m_fd);
        m_fd = -1;
        return result == 0 ? 0 : errno;
    }

private:
    int m_fd;
};

bool IsRegular(int fd, struct stat& status) {
    return ::fstat(fd, &status) == 0 && S_ISREG(status.st_mode);
}

// Reads up to size bytes from the offset; the count read, or -1 with errno.
ssize_t ReadAt(int fd, std::uint8_t* data, std::size_t size, off_t offset) {
    std::size_t filled = 0;
    while (filled < size) {
        const ssize_t got = ::pread(fd, data + filled, size - filled, offset + static_cast<off_t>(filled));
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0) {
            return -1;
        }
        if (got == 0) {
            break;
        }
        filled += static_cast<std::size_t>(got);
    }
    return static_cast<ssize_t>(filled);
}

// Writes all bytes at offset 0: 0 or an errno value.
int WriteAtStart(int fd, const std::uint8_t* data, std::size_t size) {
    std::size_t written = 0;
    while (written < size) {
        const ssize_t count = ::pwrite(fd, data + written, size - written, static_cast<off_t>(written));
        if (count < 0 && errno == EINTR) {
            continue;
        }
        if (count <= 0) {
            return count < 0 ? errno : EIO;
        }
        written += static_cast<std::size_t>(count);
    }
    return 0;
}

// Opens the file for reading and writing, creating it if there is none;
// `created` tells which happened.
int OpenForWriting(const std::filesystem::path& file, bool& created) {
    for (int attempt = 0; attempt < 2; ++attempt) {
        int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_EXCL | kOpenFlags, kNewFileMode);
        if (fd >= 0) {
            created = true;
            return fd;
        }
        if (errno != EEXIST) {
            return -1;
        }
        fd = ::open(file.c_str(), O_RDWR | kOpenFlags);
        if (fd >= 0 || errno != ENOENT) {
            created = false;
            return fd;
        }
        // Removed between the two calls: try once more.
    }
    errno = ENOENT;
    return -1;
}

// What a failed write must put back.
struct OldContent {
    std::vector<std::uint8_t> head;  // the bytes the image overwrites
    off_t size = 0;
};

void PutBack(int fd, const OldContent& old) {
    if (WriteAtStart(fd, old.head.data(), old.head.size()) != 0) {
        return;
    }
    if (old.size < static_cast<off_t>(kSize) && ::ftruncate(fd, old.size) != 0) {
        return;
    }
    ::fsync(fd);
}

}  // namespace

ReadResult Read(const std::filesystem::path& file, SettingsImage& image) {
    OpenFile fd(::open(file.c_str(), O_RDONLY | kOpenFlags));
    if (fd.get() < 0) {
        return ReadResult::Unreadable;
    }
    struct stat status {};
    if (::fstat(fd.get(), &status) != 0) {
        return ReadResult::Unreadable;
    }
    if (!S_ISREG(status.st_mode)) {
        return ReadResult::NotRegularFile;
    }
    SettingsImage read;
    const ssize_t count = ReadAt(fd.get(), read.bytes().data(), kSize, 0);
    if (count < 0) {
        return ReadResult::Unreadable;
    }
    if (static_cast<std::size_t>(count) < kSize) {
        return ReadResult::TooShort;
    }
    if (!read.HasHeader()) {
        return ReadResult::NotSettingsFile;
    }
    image = read;
    return ReadResult::Read;
}

int Write(const std::filesystem::path& file, const SettingsImage& image) {
    bool created = false;
    OpenFile fd(OpenForWriting(file, created));
    if (fd.get() < 0) {
        return errno;
    }
    struct stat status {};
    if (!IsRegular(fd.get(), status)) {
        return EINVAL;
    }
    OldContent old;
    old.size = status.st_size;
    old.head.resize(std::min<std::size_t>(kSize, static_cast<std::size_t>(status.st_size)));
    const ssize_t kept = ReadAt(fd.get(), old.head.data(), old.head.size(), 0);
    if (kept < 0) {
        const int error = errno;
        if (created) {
            ::unlink(file.c_str());
        }
        return error;
    }
    old.head.resize(static_cast<std::size_t>(kept));

    // The image is made durable before the file is cut to it, so that every
    // failure up to the cut leaves the old bytes beyond 220 where they were.
    int error = WriteAtStart(fd.get(), image.bytes().data(), kSize);
    if (error == 0 && ::fsync(fd.get()) != 0) {
        error = errno;
    }
    if (error == 0 && ::ftruncate(fd.get(), static_cast<off_t>(kSize)) != 0) {
        error = errno;
    }
    if (error && !created) {
        PutBack(fd.get(), old);
    }
    const int closeError = fd.Close();
    if (error == 0) {
        error = closeError;
    }
    if (error && created) {
        ::unlink(file.c_str());
    }
    return error;
}

bool IsAccessDenied(int error) {
    return error == EACCES || error == EPERM;
}

}  // namespace SettingsFile
