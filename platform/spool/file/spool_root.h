// SPDX-License-Identifier: Apache-2.0
// The spool root directory and its five folders of entries. Entry keys are
// made by the store (hex digests and job numbers), never taken from a name,
// so every access stays inside the root. Every write lands whole or not at
// all: the bytes go to a temporary file that is then renamed (or linked, when
// the entry must not exist yet). Every read opens the entry without
// blocking and refuses anything but a regular file of at most kMaxEntrySize
// bytes (see regular_file.h). Calls return 0 or an errno value.
#pragma once

#include "file_descriptor.h"

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace spool {

// The largest entry: far above any real record (names of thousands of
// characters, replies of a few kilobytes), far below what would hurt to read.
inline constexpr std::uint64_t kMaxEntrySize = 1u << 20;

// One version of an entry's file. Every write puts a new file in the
// entry's place, so an entry found in the same version still holds the
// bytes read from it before.
struct EntryVersion {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;  // 0: no version known
    std::int64_t size = 0;
    std::int64_t modified = 0;  // nanoseconds
    std::int64_t changed = 0;   // nanoseconds
    bool operator==(const EntryVersion&) const = default;
};

enum class EntryFolder {
    Ports,
    Printers,
    Jobs,
    Data,
    Replies
};

class SpoolRoot {
public:
    explicit SpoolRoot(std::filesystem::path directory);

    // TGSPOOL_ROOT, else $XDG_STATE_HOME/tgspool, else ~/.local/state/tgspool.
    static SpoolRoot fromEnvironment();

    const std::filesystem::path& directory() const { return m_directory; }

    // Fails with kNotRegularFile or EFBIG for an entry that is refused unread.
    // Gives the version read when `version` is set.
    int readEntry(EntryFolder folder, std::string_view key, std::string& bytes,
                  EntryVersion* version = nullptr) const;
    // The version of the entry's file now, without reading it.
    int entryVersion(EntryFolder folder, std::string_view key, EntryVersion& version) const;
    // Creates or replaces the entry; EFBIG for more than kMaxEntrySize bytes.
    int writeEntry(EntryFolder folder, std::string_view key, std::string_view bytes) const;
    // Creates the entry; EEXIST when it exists already.
    int createEntry(EntryFolder folder, std::string_view key, std::string_view bytes) const;
    int removeEntry(EntryFolder folder, std::string_view key) const;
    // Keys of the folder's entries (a missing folder has none).
    int listEntries(EntryFolder folder, std::vector<std::string>& keys) const;
    // Removes the folder's entries last written more than `age` ago.
    void removeEntriesOlderThan(EntryFolder folder, std::chrono::seconds age) const;

    // The entry's file name below the root, such as "printers/<key>", for messages.
    static std::string entryName(EntryFolder folder, std::string_view key);

    // The next job number, from a counter that a file lock guards against
    // other processes.
    int nextJobNumber(std::uint32_t& number) const;

private:
    std::filesystem::path folderPath(EntryFolder folder) const;
    int ensureFolder(EntryFolder folder) const;
    // A file opened by `open` in folder; the folders are made when the first
    // entry needs them, not checked on every write. Invalid, with errno set,
    // when it cannot be opened.
    template <class Open>
    FileDescriptor openInFolder(EntryFolder folder, const Open& open) const;
    int writeTemporary(EntryFolder folder, std::string_view bytes, std::filesystem::path& temporary) const;
    int createFromUnnamedFile(EntryFolder folder, std::string_view key, std::string_view bytes) const;

    std::filesystem::path m_directory;
};

}  // namespace spool
