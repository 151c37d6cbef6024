// SPDX-License-Identifier: Apache-2.0
#include "reply_file.h"

#include "file_descriptor.h"
#include "regular_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <ctime>

namespace spool {
namespace {

// Sticky bit with rwx for the owner and write+search for everyone else: entries can be created by
// name and removed only by their owner, and only the owner can list them.
constexpr mode_t kFolderMode = 01733;

// The folder, opened without following a link (and without reading it,
// which only root may); it must be a directory of
// root or of this user.
int openFolder(FileDescriptor& folder) {
    // O_PATH needs no read permission on the folder, so a folder nobody may list can still be
    // opened; the fstat below checks the owner of what was actually opened.
    folder = FileDescriptor(::open(replyFolder().c_str(), O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (!folder.valid())
        return errno;
    struct stat status {};
    if (::fstat(folder.get(), &status) != 0)
        return errno;
    // The check is made on the open descriptor, so the later openat calls go to this very folder
    // even if the path is swapped afterwards.
    if (status.st_uid != 0 && status.st_uid != ::geteuid())
        return EPERM;
    return 0;
}

void pruneOld(int folder) {
    // The O_PATH descriptor cannot be listed, so "." is reopened for reading through it.
    const int listing = ::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (listing < 0)
        return;
    DIR* entries = ::fdopendir(listing);  // the stream owns the descriptor from here
    if (!entries) {
        ::close(listing);
        return;
    }
    // With a 5-minute lifetime, everything last modified more than 300 s before now is removed.
    const std::time_t oldest = std::time(nullptr) - std::chrono::seconds(kReplyLifetime).count();
    while (const dirent* entry = ::readdir(entries)) {
        struct stat status {};
        // Names starting with '.' are skipped, which covers "." and ".." and the ".tmp-" files
        // being written. Links are judged by their own time, and failed unlinks are ignored.
        if (entry->d_name[0] != '.' && ::fstatat(folder, entry->d_name, &status, AT_SYMLINK_NOFOLLOW) == 0 &&
            status.st_mtime < oldest) {
            ::unlinkat(folder, entry->d_name, 0);
        }
    }
    ::closedir(entries);
}

}  // namespace

std::filesystem::path replyFolder() {
    // Only an absolute path is taken; an unset, empty or relative value falls back to the default.
    if (const char* folder = std::getenv("TG410_REPLY_DIR"); folder && *folder == '/')
        return folder;
    return "/run/tg410";
}

std::string replyFileName(std::uint32_t jobId) {
    // Job 17 gives "job-17"; leaveReply and takeReply must build the same name.
    return "job-" + std::to_string(jobId);
}

int takeReply(std::uint32_t jobId, std::vector<std::uint8_t>& reply) {
    // Cleared first, so the reply stays empty on every error return.
    reply.clear();
    FileDescriptor folder;
    if (int result = openFolder(folder))
        return result == ENOENT ? ENOENT : result;
    const std::string name = replyFileName(jobId);
    // O_NONBLOCK keeps a FIFO under this name from blocking the open; O_NOFOLLOW makes a link fail
    // with ELOOP, which is reported as no reply.
    FileDescriptor file(::openat(folder.get(), name.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC));
    if (!file.valid())
        return errno == ELOOP ? ENOENT : errno;
    struct stat status {};
    if (::fstat(file.get(), &status) != 0)
        return errno;
    // Only a regular file of this user can be the backend's reply to us.
    if (!S_ISREG(status.st_mode) || status.st_uid != ::geteuid() || status.st_size > off_t{kMaxReplyFileSize})
        return ENOENT;
    std::string bytes;
    if (int result = readOpenedFile(file.get(), kMaxReplyFileSize, bytes))
        return result;
    ::unlinkat(folder.get(), name.c_str(), 0);
    reply.assign(bytes.begin(), bytes.end());
    return 0;
}

int leaveReply(std::uint32_t jobId, const std::vector<std::uint8_t>& reply, uid_t owner, gid_t group) {
    const auto path = replyFolder();
    // mkdir's mode is cut by the umask, so chmod restores 1733, but only when this call created
    // the folder; an existing folder keeps its mode.
    if (::mkdir(path.c_str(), kFolderMode) == 0)
        ::chmod(path.c_str(), kFolderMode);  // past the umask
    FileDescriptor folder;
    if (int result = openFolder(folder))
        return result;
    // Old replies are pruned on each leaveReply, before the new one is written.
    pruneOld(folder.get());
    const std::string name = replyFileName(jobId);
    const std::string temporary = ".tmp-" + name;
    ::unlinkat(folder.get(), temporary.c_str(), 0);
    FileDescriptor file(::openat(folder.get(), temporary.c_str(),
                                 O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
    if (!file.valid())
        return errno;
    int result = 0;
    // A failed fchown is an error only when running as root; otherwise the file stays with this
    // process's user.
    if (::fchown(file.get(), owner, group) != 0 && ::geteuid() == 0)
        result = errno;
    std::size_t done = 0;
    while (result == 0 && done < reply.size()) {
        const ssize_t count = ::write(file.get(), reply.data() + done, reply.size() - done);
        if (count < 0 && errno != EINTR)
            result = errno;
        else if (count > 0)
            done += static_cast<std::size_t>(count);
    }
    // Close is checked because write errors can surface only at close.
    if (result == 0 && file.close() != 0)
        result = errno;
    // The rename replaces any earlier reply for this job in one step, so a reader sees either no
    // file or the complete one.
    if (result == 0 && ::renameat(folder.get(), temporary.c_str(), folder.get(), name.c_str()) != 0)
        result = errno;
    // On any failure after the create, the temporary is removed so that it does not linger until
    // pruning.
    if (result != 0)
        ::unlinkat(folder.get(), temporary.c_str(), 0);
    return result;
}

}  // namespace spool
