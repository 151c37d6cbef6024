// SPDX-License-Identifier: Apache-2.0
#include "NetAddressStore.h"

#include "private_folder.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

namespace {

// Files are opened without waiting: a pipe without a peer fails at once or
// reads as empty instead of holding the dialog.
constexpr int kOpenFlags = O_CLOEXEC | O_NONBLOCK;
constexpr mode_t kNewFileMode = 0666;  // less the umask, as a plain create gives
// A store made in a folder others may write: only its owner writes it.
constexpr mode_t kSharedFolderFileMode = 0644;

bool WriteAll(int fd, const std::uint8_t* data, std::size_t size) {
    while (size > 0) {
        const ssize_t written = ::write(fd, data, size);
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        data += written;
        size -= static_cast<std::size_t>(written);
    }
    return true;
}

}  // namespace

NetAddressStore::NetAddressStore(std::filesystem::path file) : m_file(std::move(file)) {}

std::optional<NetAddress> NetAddressStore::Read() const {
    const int fd = ::open(m_file.c_str(), O_RDONLY | kOpenFlags);
    if (fd < 0) {
        return std::nullopt;
    }
    NetAddressRecord::Bytes bytes{};
    std::size_t filled = 0;
    while (filled < bytes.size()) {
        const ssize_t got = ::read(fd, bytes.data() + filled, bytes.size() - filled);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got <= 0) {
            break;
        }
        filled += static_cast<std::size_t>(got);
    }
    ::close(fd);
    return NetAddressRecord::Decode(std::span(bytes.data(), filled));
}

bool NetAddressStore::Write(const NetAddress& address) const {
    const NetAddressRecord::Bytes bytes = NetAddressRecord::Encode(address);
    // In a folder others may write (the current directory may be /tmp) the
    // store is never written through what someone put at its name.
    if (!tgfolder::IsPrivateFolder(tgfolder::FolderOf(m_file))) {
        return tgfolder::ReplaceFile(m_file, bytes, kSharedFolderFileMode) == 0;
    }
    const int fd = ::open(m_file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | kOpenFlags, kNewFileMode);
    if (fd < 0) {
        return false;
    }
    const bool written = WriteAll(fd, bytes.data(), bytes.size());
    const bool closed = ::close(fd) == 0;
    return written && closed;
}
