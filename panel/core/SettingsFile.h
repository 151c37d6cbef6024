// SPDX-License-Identifier: Apache-2.0
// SettingsFile.h - reading and writing a settings file: the 220 bytes of the
// settings image, byte for byte.
//
// Files are opened without waiting, so that a pipe or a device chosen in a
// file dialog never holds the window, and only regular files are read or
// written.
#pragma once

#include "SettingsImage.h"

#include <sys/types.h>
#include <unistd.h>

#include <cstddef>
#include <filesystem>
#include <functional>

namespace SettingsFile {

enum class ReadResult {
    Read,             // the image holds the file's first 220 bytes
    NotSettingsFile,  // 220 bytes, but the first 20 are not the header
    NotRegularFile,   // a folder, pipe, device or socket
    TooShort,         // fewer than 220 bytes
    Unreadable,       // the file cannot be opened or read
};

// Reads the file's first 220 bytes and takes them into the image only when
// they begin with the header; the image is unchanged otherwise.
ReadResult Read(const std::filesystem::path& file, SettingsImage& image);

// The system calls Write makes on the file it opened. A test gives its own
// to make one step fail as a failing disk would; every other caller takes
// the system's.
struct FileCalls {
    std::function<ssize_t(int, const void*, std::size_t, off_t)> pwrite = ::pwrite;
    std::function<int(int)> fsync = ::fsync;
    std::function<int(int, off_t)> ftruncate = ::ftruncate;
    std::function<int(int)> close = ::close;
};

// Writes the image into the file, opened for reading and writing or created:
// an existing file is written in place, so that it keeps its permissions and
// links and a file that may not be written is refused, and is then cut to
// the 220 bytes. Returns 0 only when the new bytes are on the disk: written,
// cut, synchronised (a new file's folder too) and the file closed without
// error. Otherwise returns the errno value of the step that failed and puts
// the file's old bytes back (or removes the file if this call created it,
// and only that file: not another one put at its name meanwhile), so that
// no half-written settings are left. A file that is not a regular file is
// refused with EINVAL and left as it is.
int Write(const std::filesystem::path& file, const SettingsImage& image, const FileCalls& calls = {});

// True for a write failure that means access was refused: the file or its
// folder may not be written (EACCES), or the file is marked unchangeable
// (EPERM). A read-only file system (EROFS) is a failure of another kind.
bool IsAccessDenied(int error);

}  // namespace SettingsFile
