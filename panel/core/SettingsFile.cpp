// SPDX-License-Identifier: Apache-2.0
#include "SettingsFile.h"

#include "private_folder.h"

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
int WriteAtStart(const FileCalls& calls, int fd, const std::uint8_t* data, std::size_t size) {
    std::size_t written = 0;
    while (written < size) {
        const ssize_t count = calls.pwrite(fd, data + written, size - written, static_cast<off_t>(written));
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

// 0 when the call succeeded, else its errno value.
int ErrorOf(int result) {
    return result == 0 ? 0 : errno;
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
        // In a folder others may write, a link at the name may be someone
        // else's, pointing at a file of this user's: it is not followed.
        const int noFollow = tgfolder::IsPrivateFolder(tgfolder::FolderOf(file)) ? 0 : O_NOFOLLOW;
        fd = ::open(file.c_str(), O_RDWR | noFollow | kOpenFlags);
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

void PutBack(const FileCalls& calls, int fd, const OldContent& old) {
    if (WriteAtStart(calls, fd, old.head.data(), old.head.size()) != 0) {
        return;
    }
    if (old.size < static_cast<off_t>(kSize) && calls.ftruncate(fd, old.size) != 0) {
        return;
    }
    calls.fsync(fd);
}

// The file a descriptor or a name stands for.
struct FileIdentity {
    dev_t device = 0;
    ino_t inode = 0;
    bool operator==(const FileIdentity&) const = default;
};

FileIdentity IdentityOf(const struct stat& status) {
    return FileIdentity{status.st_dev, status.st_ino};
}

// Removes the file at this name only when it is still the file this write
// created, never another one put there meanwhile.
void RemoveIfCreated(const std::filesystem::path& file, const FileIdentity& created) {
    struct stat status {};
    if (::lstat(file.c_str(), &status) == 0 && IdentityOf(status) == created) {
        ::unlink(file.c_str());
    }
}

// Makes the new file's name durable: the folder that holds it is synchronised.
int SyncFolderOf(const FileCalls& calls, const std::filesystem::path& file) {
    const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : ".";
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        return errno;
    }
    int error = ErrorOf(calls.fsync(fd));
    if (error == EINVAL) {
        error = 0;  // a file system that keeps no folder data to synchronise
    }
    ::close(fd);
    return error;
}

// After a failed close the new bytes may or may not be on the disk: the file
// is opened again and, when it is still the file written, the old bytes go back.
void PutBackAfterClose(const FileCalls& calls, const std::filesystem::path& file, const FileIdentity& written,
                       const OldContent& old) {
    const int fd = ::open(file.c_str(), O_RDWR | O_NOFOLLOW | kOpenFlags);
    if (fd < 0) {
        return;
    }
    struct stat status {};
    if (IsRegular(fd, status) && IdentityOf(status) == written) {
        PutBack(calls, fd, old);
    }
    ::close(fd);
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

int Write(const std::filesystem::path& file, const SettingsImage& image, const FileCalls& calls) {
    bool created = false;
    const int fd = OpenForWriting(file, created);
    if (fd < 0) {
        return errno;
    }
    struct stat status {};
    if (!IsRegular(fd, status)) {
        ::close(fd);
        return EINVAL;
    }
    const FileIdentity identity = IdentityOf(status);
    OldContent old;
    old.size = status.st_size;
    old.head.resize(std::min<std::size_t>(kSize, static_cast<std::size_t>(status.st_size)));
    const ssize_t kept = ReadAt(fd, old.head.data(), old.head.size(), 0);
    int error = kept < 0 ? errno : 0;
    old.head.resize(kept < 0 ? 0 : static_cast<std::size_t>(kept));

    // The image is made durable before the file is cut to it, so that every
    // failure up to the cut leaves the old bytes beyond 220 where they were;
    // the cut is made durable in its turn.
    if (error == 0) {
        error = WriteAtStart(calls, fd, image.bytes().data(), kSize);
    }
    if (error == 0) {
        error = ErrorOf(calls.fsync(fd));
    }
    if (error == 0) {
        error = ErrorOf(calls.ftruncate(fd, static_cast<off_t>(kSize)));
    }
    if (error == 0) {
        error = ErrorOf(calls.fsync(fd));
    }
    if (error == 0 && created) {
        error = SyncFolderOf(calls, file);
    }
    if (error) {
        if (created) {
            RemoveIfCreated(file, identity);
        } else {
            PutBack(calls, fd, old);
        }
        calls.close(fd);
        return error;
    }
    // Closing reports what the system could not write earlier (a file on a
    // network share, for one); the file is then not known to hold the image.
    if (calls.close(fd) != 0) {
        error = errno;
        if (created) {
            RemoveIfCreated(file, identity);
        } else {
            PutBackAfterClose(calls, file, identity, old);
        }
        return error;
    }
    return 0;
}

bool IsAccessDenied(int error) {
    return error == EACCES || error == EPERM;
}

}  // namespace SettingsFile
