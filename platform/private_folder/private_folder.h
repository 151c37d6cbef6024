// SPDX-License-Identifier: Apache-2.0
// Folders others may write. In such a folder (/tmp, a shared project
// folder) another user can put a symbolic link or a file of their own at the
// name a program is about to write, so the program creates its file under a
// fresh name (O_CREAT|O_EXCL, which never follows a link) and renames it
// into place, which replaces whatever is at the name without following it.
// Calls return 0 or an errno value.
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <filesystem>
#include <span>

namespace tgfolder {

// A folder only this user can change: a real folder (not a link to one)
// that the effective user owns and nobody else may write.
bool IsPrivateFolder(const std::filesystem::path& folder);

// The folder that holds `file` ("." for a bare file name).
std::filesystem::path FolderOf(const std::filesystem::path& file);

// Makes `bytes` the content of `file`: written to a new file of mode `mode`
// beside it, synchronised, and renamed over the name. On failure the name
// is left as it was and the new file removed.
int ReplaceFile(const std::filesystem::path& file, std::span<const std::uint8_t> bytes, mode_t mode);

}  // namespace tgfolder
