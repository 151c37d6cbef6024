// SPDX-License-Identifier: Apache-2.0
#include "listeners.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

namespace tgsim {

namespace {

constexpr int kBacklog = 16;

// errno is read before close, which may overwrite it. For failures that are not system calls,
// callers set errno themselves before calling.
[[noreturn]] void fail(int fd, const std::string& what) {
    const int error = errno;
    if (fd >= 0) {
        close(fd);
    }
    throw std::system_error(error, std::generic_category(), what);
}

// Whether a process still listens on the Unix socket at `address`.
bool socketIsServed(const sockaddr_un& address) {
    const int probe = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (probe < 0) {
        return false;
    }
    // A successful connect means a process answers at the path. A refused connect marks a stale
    // socket file that may be replaced.
    const bool served = connect(probe, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    close(probe);
    return served;
}

}  // namespace

int openTcpListener(const std::string& address, uint16_t port, uint16_t& boundPort) {
    sockaddr_in local{};
    local.sin_family = AF_INET;
    local.sin_port = htons(port);
    // inet_pton returns 0 for text it cannot parse and sets no errno, so EINVAL is set by hand.
    if (inet_pton(AF_INET, address.c_str(), &local.sin_addr) != 1) {
        errno = EINVAL;
        fail(-1, "listen address " + address);
    }
    const int fd = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0) {
        fail(fd, "socket");
    }
    const int on = 1;
    // SO_REUSEADDR lets a restarted simulator bind the port while old connections linger; a
    // failure of this call is ignored.
    setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    if (bind(fd, reinterpret_cast<const sockaddr*>(&local), sizeof local) != 0) {
        fail(fd, "bind " + address + ":" + std::to_string(port));
    }
    if (listen(fd, kBacklog) != 0) {
        fail(fd, "listen");
    }
    socklen_t length = sizeof local;
    // With port 0 the kernel chooses the port, and getsockname reads back which one: 0 in, for
    // example 41234 out.
    if (getsockname(fd, reinterpret_cast<sockaddr*>(&local), &length) != 0) {
        fail(fd, "getsockname");
    }
    boundPort = ntohs(local.sin_port);
    return fd;
}

int openDeviceListener(const std::string& path) {
    sockaddr_un local{};
    local.sun_family = AF_UNIX;
    // sun_path must hold the path and its terminating NUL, hence >=. The memcpy below copies that
    // NUL as well.
    if (path.empty() || path.size() >= sizeof local.sun_path) {
        errno = ENAMETOOLONG;
        fail(-1, "device path " + path);
    }
    std::memcpy(local.sun_path, path.c_str(), path.size() + 1);
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0) {
        fail(fd, "socket");
    }
    struct stat existing {};
    // lstat, not stat, so a symbolic link at the path is judged as itself. It is not a socket, so
    // it is refused and left in place.
    if (lstat(path.c_str(), &existing) == 0) {
        if (!S_ISSOCK(existing.st_mode)) {
            errno = EEXIST;
            fail(fd, "device path " + path + " is taken by a file that is not a socket");
        }
        if (socketIsServed(local)) {
            errno = EADDRINUSE;
            fail(fd, "device path " + path + " is served by another process");
        }
        // Only a socket file that nobody serves gets here. It is removed because bind fails when a
        // file already exists at the path.
        unlink(path.c_str());
    }
    if (bind(fd, reinterpret_cast<const sockaddr*>(&local), sizeof local) != 0) {
        fail(fd, "bind " + path);
    }
    if (listen(fd, kBacklog) != 0) {
        const int error = errno;
        // bind has created the socket file, so it is removed on failure. errno is saved across
        // unlink to keep the listen error for the message.
        unlink(path.c_str());
        errno = error;
        fail(fd, "listen");
    }
    return fd;
}

}  // namespace tgsim
