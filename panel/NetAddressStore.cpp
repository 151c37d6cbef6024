/*
 * Keeps one network address record in a single file. Read opens the file, fills a fixed-size
 * buffer with as many bytes as it gives, and hands only those bytes to NetAddressRecord::Decode.
 * Write refuses an existing file that may not be written. Otherwise it encodes the address, writes
 * it to a newly created file beside the target, syncs and closes it, then renames it over the
 * target. The temporary file is unlinked whenever writing, syncing, closing or renaming fails.
 */
#include "NetAddressStore.h"

#include <array>
#include <cerrno>
#include <fcntl.h>
#include <random>
#include <string>
#include <unistd.h>

namespace {

constexpr int kTemporaryNameAttempts = 16;

// Retries after EINTR and continues after partial writes; any other write error gives false.
bool WriteAll(int fd, const std::uint8_t *data, std::size_t size)
{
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

// Creates a new file beside target with the permissions a plain create would
// give (0666 less the umask). Returns the descriptor and fills path, or -1.
int CreateTemporaryBeside(const std::filesystem::path &target, std::filesystem::path &path)
{
    std::random_device entropy;
    for (int attempt = 0; attempt < kTemporaryNameAttempts; ++attempt) {
        path = target;
        // For example, for the file SetIP in process 4242 the name is SetIP.tmp4242- followed by a
        // random number.
        path += ".tmp" + std::to_string(::getpid()) + "-" + std::to_string(entropy());
        const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        // Only a name clash leads to a new attempt. Any other open error ends at once, and 16
        // clashes in a row give -1.
        if (fd >= 0 || errno != EEXIST) {
            return fd;
        }
    }
    return -1;
}

} // namespace

NetAddressStore::NetAddressStore(std::filesystem::path file) : m_file(std::move(file)) {}

std::optional<NetAddress> NetAddressStore::Read() const
{
    const int fd = ::open(m_file.c_str(), O_RDONLY | O_CLOEXEC);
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
        // End of file or an error stops the loop; Decode sees only the filled bytes.
        if (got <= 0) {
            break;
        }
        filled += static_cast<std::size_t>(got);
    }
    ::close(fd);
    return NetAddressRecord::Decode(std::span(bytes.data(), filled));
}

bool NetAddressStore::Write(const NetAddress &address) const
{
    // A store that exists but may not be written stays as it is, as opening
    // it for writing would have failed.
    if (::access(m_file.c_str(), F_OK) == 0 && ::access(m_file.c_str(), W_OK) != 0) {
        return false;
    }
    std::filesystem::path temporary;
    const int fd = CreateTemporaryBeside(m_file, temporary);
    if (fd < 0) {
        return false;
    }
    const NetAddressRecord::Bytes bytes = NetAddressRecord::Encode(address);
    // fsync runs before the rename, so the record is on disk before the file name points to it.
    const bool written = WriteAll(fd, bytes.data(), bytes.size()) && ::fsync(fd) == 0;
    const bool closed = ::close(fd) == 0;
    if (!written || !closed || ::rename(temporary.c_str(), m_file.c_str()) != 0) {
        ::unlink(temporary.c_str());
        return false;
    }
    return true;
}
