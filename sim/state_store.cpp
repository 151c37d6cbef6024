// SPDX-License-Identifier: Apache-2.0
#include "state_store.h"

#include "state_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

namespace tgsim {

namespace {

// A state file is well under a kilobyte; anything far larger is not one.
constexpr size_t kMaxStateFileSize = 65536;

// Reads errno, so it must be called right after the failing call, before anything else can change
// errno.
std::string systemError(const char* what) {
    return std::string(what) + ": " + std::strerror(errno);
}

// Empty on success, else what failed.
std::string writeAll(int fd, const std::string& text) {
    // write may accept fewer bytes than asked, so the loop continues from where it stopped; a call
    // interrupted by a signal is retried.
    size_t written = 0;
    while (written < text.size()) {
        const ssize_t count = write(fd, text.data() + written, text.size() - written);
        if (count < 0) {
            if (errno == EINTR) {
                continue;
            }
            return systemError("write");
        }
        written += static_cast<size_t>(count);
    }
    return {};
}

}  // namespace

std::optional<PrinterState> StateStore::load() const {
    // Without blocking and checked on the opened file, so that a named pipe
    // or a device given as the state file is refused instead of waited on.
    const int fd = open(m_path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT) {
            return std::nullopt;
        }
        throw StateFileError("cannot read state file " + m_path + ": " + std::strerror(errno));
    }
    // Closes the descriptor before throwing, so every failure after the open releases it.
    const auto fail = [&](const std::string& why) {
        close(fd);
        throw StateFileError("cannot read state file " + m_path + ": " + why);
    };
    struct stat status {};
    if (fstat(fd, &status) != 0) {
        fail(std::strerror(errno));
    }
    if (!S_ISREG(status.st_mode)) {
        fail("not a regular file");
    }
    // The size is checked before reading so a large file is refused at once; the check inside the
    // loop also catches a file that grows while it is read.
    if (static_cast<unsigned long long>(status.st_size) > kMaxStateFileSize) {
        fail("larger than " + std::to_string(kMaxStateFileSize) + " bytes");
    }
    std::string text;
    char buffer[4096];
    ssize_t count = 0;
    // read returns 0 at end of file; EINTR is retried, and any other error closes the file and
    // throws.
    while ((count = read(fd, buffer, sizeof buffer)) != 0) {
        if (count < 0) {
            if (errno == EINTR) {
                continue;
            }
            fail(std::strerror(errno));
        }
        if (text.size() + static_cast<size_t>(count) > kMaxStateFileSize) {
            fail("larger than " + std::to_string(kMaxStateFileSize) + " bytes");
        }
        text.append(buffer, static_cast<size_t>(count));
    }
    close(fd);
    // The descriptor is already closed here, so a parse error thrown by parseStateFile leaks
    // nothing.
    return parseStateFile(text);
}

std::string StateStore::save(const PrinterState& state) const {
    std::string temporary = m_path + ".tmp-XXXXXX";
    // mkstemp replaces the X's with unique characters and creates the file beside the state file,
    // so the rename below stays within one directory.
    const int fd = mkstemp(temporary.data());
    if (fd < 0) {
        return "cannot save state file " + m_path + ": " + systemError("temporary file");
    }
    std::string failure = writeAll(fd, formatStateFile(state));
    // The data is flushed to disk before the rename, so the name never points at a file whose
    // contents are not yet stored.
    if (failure.empty() && fsync(fd) != 0) {
        failure = systemError("fsync");
    }
    // close runs even after a failed write, but its error is reported only when nothing failed
    // earlier.
    if (close(fd) != 0 && failure.empty()) {
        failure = systemError("close");
    }
    if (failure.empty() && rename(temporary.c_str(), m_path.c_str()) != 0) {
        failure = systemError("rename");
    }
    // On any failure the temporary file is removed and the old state file stays as it was.
    if (!failure.empty()) {
        unlink(temporary.c_str());
        return "cannot save state file " + m_path + ": " + failure;
    }
    return {};
}

}  // namespace tgsim
