// SPDX-License-Identifier: Apache-2.0
#include "spool_root.h"

#include "regular_file.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <random>

namespace spool {
namespace {

// The leading dot hides temporary files from listEntries, which skips every name starting with
// '.'.
constexpr const char* kTemporaryPrefix = ".tmp-";
// What createFromUnnamedFile gives where the system offers no unnamed files.
constexpr int kNoUnnamedFiles = -1;
// Kept directly in the root, not in a folder, so listEntries of the jobs folder never sees it.
constexpr const char* kJobCounterFile = "job-counter";
// The counter holds one decimal job number. It is written with leading
// zeros to a fixed width, so that a new number overwrites the old one in
// place and the file never needs truncating.
constexpr std::uint64_t kMaxCounterSize = 64;
// UINT32_MAX, 4294967295, has ten digits, so every job number fits; job 42 is stored as
// "0000000042".
constexpr int kCounterWidth = 10;  // the digits of the largest job number

// HOME when set and non-empty, else the password database entry; an empty path when neither gives
// one, which fromEnvironment turns into an empty root.
std::filesystem::path homeDirectory() {
    if (const char* home = std::getenv("HOME"); home && *home)
        return home;
    if (const passwd* entry = getpwuid(getuid()); entry && entry->pw_dir)
        return entry->pw_dir;
    return {};
}

// The folder's directory name below the root; the final return is reached only for a value outside
// the enumeration.
const char* folderName(EntryFolder folder) {
    switch (folder) {
        case EntryFolder::Ports:
            return "ports";
        case EntryFolder::Printers:
            return "printers";
        case EntryFolder::Jobs:
            return "jobs";
        case EntryFolder::Data:
            return "data";
        case EntryFolder::Replies:
            return "replies";
    }
    return "";
}

// Times are flattened to nanoseconds: 5 s plus 250 ns becomes 5'000'000'250. Device and inode tell
// files apart, while size and both times show a file rewritten in place.
EntryVersion versionOf(const struct stat& status) {
    constexpr std::int64_t kNanosecondsPerSecond = 1'000'000'000;
    return EntryVersion{
        static_cast<std::uint64_t>(status.st_dev),
        static_cast<std::uint64_t>(status.st_ino),
        static_cast<std::int64_t>(status.st_size),
        static_cast<std::int64_t>(status.st_mtim.tv_sec) * kNanosecondsPerSecond + status.st_mtim.tv_nsec,
        static_cast<std::int64_t>(status.st_ctim.tv_sec) * kNanosecondsPerSecond + status.st_ctim.tv_nsec,
    };
}

// Mode 0700 limits the directory to its owner; EEXIST counts as success, so two processes making
// the same folder at once both go on.
int makeDirectory(const std::filesystem::path& path) {
    if (::mkdir(path.c_str(), 0700) == 0 || errno == EEXIST)
        return 0;
    return errno;
}

// Loops because write may accept fewer bytes than asked; an interrupted call is retried and any
// other failure returns its errno.
int writeWhole(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t count = ::write(fd, bytes.data(), bytes.size());
        if (count < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        bytes.remove_prefix(static_cast<std::size_t>(count));
    }
    return 0;
}

}  // namespace

SpoolRoot::SpoolRoot(std::filesystem::path directory) : m_directory(std::move(directory)) {}

// TGSPOOL_ROOT is taken as given, but XDG_STATE_HOME only when it is an absolute path; a relative
// value falls through to the home directory.
SpoolRoot SpoolRoot::fromEnvironment() {
    if (const char* root = std::getenv("TGSPOOL_ROOT"); root && *root)
        return SpoolRoot(root);
    if (const char* state = std::getenv("XDG_STATE_HOME"); state && *state == '/') {
        return SpoolRoot(std::filesystem::path(state) / "tgspool");
    }
    const auto home = homeDirectory();
    if (home.empty())
        return SpoolRoot({});
    return SpoolRoot(home / ".local" / "state" / "tgspool");
}

std::filesystem::path SpoolRoot::folderPath(EntryFolder folder) const {
    return m_directory / folderName(folder);
}

// Only the folder and key, never the root directory, so messages show "printers/<key>".
std::string SpoolRoot::entryName(EntryFolder folder, std::string_view key) {
    std::string name = folderName(folder);
    name += '/';
    name += key;
    return name;
}

// The root's parents are made by create_directories, the root and the folder by makeDirectory with
// 0700. An empty root gives ENOENT, and with no parent path the untouched error code stays clear.
int SpoolRoot::ensureFolder(EntryFolder folder) const {
    if (m_directory.empty())
        return ENOENT;
    std::error_code error;
    if (m_directory.has_parent_path())
        std::filesystem::create_directories(m_directory.parent_path(), error);
    if (error)
        return error.value();
    if (int result = makeDirectory(m_directory))
        return result;
    return makeDirectory(folderPath(folder));
}

// The version comes from the status of the same open that the bytes are read through, so it
// describes the file actually read even if the entry is replaced right after.
int SpoolRoot::readEntry(EntryFolder folder, std::string_view key, std::string& bytes,
                         EntryVersion* version) const {
    if (m_directory.empty())
        return ENOENT;
    FileDescriptor file;
    struct stat status {};
    if (int result = openRegularFile(folderPath(folder) / key, O_RDONLY, kMaxEntrySize, file, &status))
        return result;
    if (version)
        *version = versionOf(status);
    return readOpenedFile(file.get(), kMaxEntrySize, bytes);
}

// Neither opens nor reads the file; AT_SYMLINK_NOFOLLOW makes a symbolic link report
// kNotRegularFile instead of the version of its target.
int SpoolRoot::entryVersion(EntryFolder folder, std::string_view key, EntryVersion& version) const {
    if (m_directory.empty())
        return ENOENT;
    struct stat status {};
    if (::fstatat(AT_FDCWD, (folderPath(folder) / key).c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0)
        return errno;
    if (!S_ISREG(status.st_mode))
        return kNotRegularFile;
    version = versionOf(status);
    return 0;
}

// Only ENOENT from the first attempt makes the folders and retries, once; any other failure is
// returned with its errno left as it was.
template <class Open>
FileDescriptor SpoolRoot::openInFolder(EntryFolder folder, const Open& open) const {
    FileDescriptor file = open();
    if (!file.valid() && errno == ENOENT) {
        if (const int result = ensureFolder(folder)) {
            errno = result;
            return FileDescriptor();
        }
        file = open();
    }
    return file;
}

// Names look like ".tmp-<pid>-<tag>-<n>". O_EXCL and O_NOFOLLOW mean an existing path is never
// reused or followed. Close is checked too, since a write error can surface there; on any failure
// the file is unlinked, so `temporary` names a complete file only when 0 is returned.
int SpoolRoot::writeTemporary(EntryFolder folder, std::string_view bytes,
                              std::filesystem::path& temporary) const {
    if (bytes.size() > kMaxEntrySize)
        return EFBIG;
    if (m_directory.empty())
        return ENOENT;
    // The process id, a random tag and a sequence keep temporary names apart
    // even when two copies of this code run in one process (a program and
    // the link library it loads).
    static const unsigned tag = std::random_device{}();
    static std::atomic<unsigned> sequence{0};
    temporary = folderPath(folder) / (kTemporaryPrefix + std::to_string(::getpid()) + "-" +
                                      std::to_string(tag) + "-" + std::to_string(sequence.fetch_add(1)));
    const auto create = [&] {
        return FileDescriptor(
            ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644));
    };
    FileDescriptor file = openInFolder(folder, create);
    if (!file.valid())
        return errno;
    int result = writeWhole(file.get(), bytes);
    if (result == 0 && file.close() != 0)
        result = errno;
    if (result != 0)
        ::unlink(temporary.c_str());
    return result;
}

// The temporary sits in the entry's own folder, so rename stays on one file system and replaces
// any old entry in one step: readers see the old file or the new one, whole.
int SpoolRoot::writeEntry(EntryFolder folder, std::string_view key, std::string_view bytes) const {
    std::filesystem::path temporary;
    if (int result = writeTemporary(folder, bytes, temporary))
        return result;
    if (::rename(temporary.c_str(), (folderPath(folder) / key).c_str()) != 0) {
        const int result = errno;
        ::unlink(temporary.c_str());
        return result;
    }
    return 0;
}

// O_TMPFILE makes a file with no name in the folder. EOPNOTSUPP or EISDIR mean that is not
// offered, reported as kNoUnnamedFiles. A failed write leaves nothing to remove, since the file
// disappears when its descriptor closes. linkat fails with EEXIST for an existing key, which
// createEntry passes on.
int SpoolRoot::createFromUnnamedFile(EntryFolder folder, std::string_view key, std::string_view bytes) const {
    if (bytes.size() > kMaxEntrySize)
        return EFBIG;
    if (m_directory.empty())
        return ENOENT;
    const auto folderName = folderPath(folder);
    const auto create = [&] {
        return FileDescriptor(::open(folderName.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0644));
    };
    FileDescriptor file = openInFolder(folder, create);
    if (!file.valid())
        return errno == EOPNOTSUPP || errno == EISDIR ? kNoUnnamedFiles : errno;
    if (int result = writeWhole(file.get(), bytes))
        return result;
    // An unnamed file is linked in through its descriptor's name under /proc.
    char self[32];
    // A descriptor number has at most ten digits, so the path fits in 32 characters.
    std::snprintf(self, sizeof self, "/proc/self/fd/%d", file.get());
    if (::linkat(AT_FDCWD, self, AT_FDCWD, (folderName / key).c_str(), AT_SYMLINK_FOLLOW) == 0)
        return 0;
    const int result = errno;
    // ENOENT together with a missing /proc/self/fd means the link path cannot exist here, so the
    // named fallback is used; ENOENT with /proc present is a real failure.
    return result == ENOENT && ::access("/proc/self/fd", F_OK) != 0 ? kNoUnnamedFiles : result;
}

// link is used instead of rename because it fails with EEXIST when the key exists, instead of
// replacing it. The temporary is unlinked in both outcomes; on success the entry keeps the data
// through its own name.
int SpoolRoot::createEntry(EntryFolder folder, std::string_view key, std::string_view bytes) const {
    // Written whole into a file without a name, then linked in: no temporary
    // name to make up and remove. Where the file system or /proc does not
    // offer that, a named temporary file is linked in instead.
    if (const int result = createFromUnnamedFile(folder, key, bytes); result != kNoUnnamedFiles)
        return result;
    std::filesystem::path temporary;
    if (int result = writeTemporary(folder, bytes, temporary))
        return result;
    const int result = ::link(temporary.c_str(), (folderPath(folder) / key).c_str()) == 0 ? 0 : errno;
    ::unlink(temporary.c_str());
    return result;
}

// A missing entry gives ENOENT; the store's removeDataValue and removeReply turn that into
// success.
int SpoolRoot::removeEntry(EntryFolder folder, std::string_view key) const {
    if (m_directory.empty())
        return ENOENT;
    return ::unlink((folderPath(folder) / key).c_str()) == 0 ? 0 : errno;
}

// An empty root or a missing folder gives no keys and 0. Keys come in directory order, unsorted;
// callers such as listJobs sort them.
int SpoolRoot::listEntries(EntryFolder folder, std::vector<std::string>& keys) const {
    keys.clear();
    if (m_directory.empty())
        return 0;
    std::error_code error;
    std::filesystem::directory_iterator entries(folderPath(folder), error);
    if (error)
        return error == std::errc::no_such_file_or_directory ? 0 : error.value();
    for (const auto& entry : entries) {
        std::string name = entry.path().filename().string();
        if (!name.starts_with('.'))
            keys.push_back(std::move(name));
    }
    return 0;
}

// Failures are ignored. Ages compare whole seconds: with age 3600 at time 10000, oldest is 6400,
// so an entry last written at 6399 is removed and one at 6400 kept.
void SpoolRoot::removeEntriesOlderThan(EntryFolder folder, std::chrono::seconds age) const {
    std::vector<std::string> keys;
    if (listEntries(folder, keys) != 0)
        return;
    const auto path = folderPath(folder);
    const time_t oldest = ::time(nullptr) - static_cast<time_t>(age.count());
    for (const auto& key : keys) {
        struct stat status {};
        const auto entry = path / key;
        if (::lstat(entry.c_str(), &status) == 0 && status.st_mtime < oldest)
            ::unlink(entry.c_str());
    }
}

// The counter is opened through openInFolder on the jobs folder, so a first job also makes the
// root; the lambda reports openRegularFile's result through errno because openInFolder reads
// errno.
int SpoolRoot::nextJobNumber(std::uint32_t& number) const {
    if (m_directory.empty())
        return ENOENT;
    const auto counterPath = m_directory / kJobCounterFile;
    // Without a spool root yet, the root and its job folder are made first.
    FileDescriptor counter = openInFolder(EntryFolder::Jobs, [&] {
        FileDescriptor file;
        errno = openRegularFile(counterPath, O_RDWR | O_CREAT, kMaxCounterSize, file);
        return file;
    });
    if (!counter.valid())
        return errno;
    // The exclusive lock serialises processes reading and bumping the counter; EINTR retries, and
    // the lock is held until the descriptor closes on return.
    while (::flock(counter.get(), LOCK_EX) != 0) {
        if (errno != EINTR)
            return errno;
    }
    std::string text;
    if (int result = readOpenedFile(counter.get(), kMaxCounterSize, text))
        return result;
    std::uint32_t last = 0;
    // A parse failure leaves last at 0, so a new empty counter file gives job 1.
    std::from_chars(text.data(), text.data() + text.size(), last);
    // After UINT32_MAX the counter wraps to 1, skipping 0, which parseJobKey refuses as a job key.
    number = last == UINT32_MAX ? 1 : last + 1;
    char next[kCounterWidth + 1];
    std::snprintf(next, sizeof next, "%0*u", kCounterWidth, static_cast<unsigned>(number));
    // A counter written by an earlier version is shorter than the fixed
    // width, so the new digits cover it whole.
    const ssize_t written = ::pwrite(counter.get(), next, kCounterWidth, 0);
    // A short write of the ten digits is reported as EIO.
    if (written < 0)
        return errno;
    return written == kCounterWidth ? 0 : EIO;  // the lock goes with the descriptor
}

}  // namespace spool
