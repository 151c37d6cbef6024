// SPDX-License-Identifier: Apache-2.0
#include "single_instance.h"

#include "private_folder.h"

#include <QSocketNotifier>
#include <QWidget>

#include <fcntl.h>
#include <poll.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <sys/un.h>
#include <unistd.h>

#include <array>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <utility>

namespace instance {
namespace {

constexpr char kRequest[] = "raise\n";
constexpr int kRequestWaitMs = 1000;
// The folder of the user's cache that holds the lock and the socket when the
// session has no runtime folder.
constexpr char kCacheSubfolder[] = "tagstamper-instance";

// The user's cache folder: $XDG_CACHE_HOME, else ~/.cache; empty when the
// user has no home.
std::string CacheFolder() {
    const char* cache = std::getenv("XDG_CACHE_HOME");
    if (cache != nullptr && cache[0] == '/') {
        return cache;
    }
    const char* home = std::getenv("HOME");
    if (home == nullptr || home[0] != '/') {
        const passwd* entry = ::getpwuid(::geteuid());
        home = entry != nullptr ? entry->pw_dir : nullptr;
    }
    return home != nullptr && home[0] == '/' ? std::string(home) + "/.cache" : std::string();
}

// The folder for the lock and the socket: the session's runtime folder when
// it is private to the user, else a folder of the user's cache made for it.
// Never a folder others may write (such as /tmp), where another user could
// plant the lock and keep the program from starting. Empty when there is no
// private folder.
std::string InstanceFolder() {
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (runtime != nullptr && runtime[0] == '/' && tgfolder::IsPrivateFolder(runtime)) {
        return runtime;
    }
    const std::string cache = CacheFolder();
    if (cache.empty()) {
        return {};
    }
    ::mkdir(cache.c_str(), 0700);
    const std::string folder = cache + "/" + kCacheSubfolder;
    ::mkdir(folder.c_str(), 0700);
    return tgfolder::IsPrivateFolder(folder) ? folder : std::string();
}

// The socket address for path; false when the path is too long for one.
bool SocketAddress(const std::string& path, sockaddr_un& address) {
    address = {};
    address.sun_family = AF_UNIX;
    if (path.size() >= sizeof address.sun_path) {
        return false;
    }
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    return true;
}

void CloseFd(int& fd) {
    if (fd >= 0) {
        ::close(fd);
        fd = -1;
    }
}

}  // namespace

std::string ApplicationName() {
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::string() : program.stem().string();
}

void RestoreAndRaise(QWidget& window) {
    if (window.isMinimized()) {
        window.setWindowState((window.windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
        window.show();
    }
    window.raise();
    window.activateWindow();
}

SingleInstance::SingleInstance(std::string name) : m_name(std::move(name)) {}

SingleInstance::~SingleInstance() {
    Release();
}

std::string SingleInstance::FilePath(const char* suffix) const {
    return m_folder + "/" + m_name + "-" + std::to_string(::geteuid()) + suffix;
}

bool SingleInstance::Acquire() {
    m_folder = InstanceFolder();
    if (m_folder.empty()) {
        return true;
    }
    const std::string lockPath = FilePath(".lock");
    m_lockFd = ::open(lockPath.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (m_lockFd < 0) {
        return true;
    }
    if (::flock(m_lockFd, LOCK_EX | LOCK_NB) != 0) {
        CloseFd(m_lockFd);
        AskRunningCopy();
        return false;
    }
    Listen();
    return true;
}

void SingleInstance::SetRaiseHandler(std::function<void()> handler) {
    m_raiseHandler = std::move(handler);
}

void SingleInstance::Release() {
    m_notifier.reset();
    if (m_listenFd >= 0) {
        CloseFd(m_listenFd);
        ::unlink(m_socketPath.c_str());
    }
    CloseFd(m_lockFd);
}

void SingleInstance::Listen() {
    const std::string path = FilePath(".socket");
    sockaddr_un address{};
    if (!SocketAddress(path, address)) {
        return;
    }
    // Whatever socket file is left belongs to a copy that has ended: this one
    // holds the lock now.
    ::unlink(path.c_str());
    m_listenFd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (m_listenFd < 0) {
        return;
    }
    if (::bind(m_listenFd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(m_listenFd, 4) != 0) {
        CloseFd(m_listenFd);
        return;
    }
    m_socketPath = path;
    m_notifier = std::make_unique<QSocketNotifier>(m_listenFd, QSocketNotifier::Read);
    QObject::connect(m_notifier.get(), &QSocketNotifier::activated, [this] { AnswerRequest(); });
}

void SingleInstance::AnswerRequest() {
    const int connection = ::accept4(m_listenFd, nullptr, nullptr, SOCK_CLOEXEC);
    if (connection < 0) {
        return;
    }
    // The request is a single short line sent at once; a peer that sends
    // nothing within the wait is dropped without holding the window up.
    std::array<char, sizeof kRequest> received{};
    pollfd readable{connection, POLLIN, 0};
    ssize_t count = 0;
    if (::poll(&readable, 1, kRequestWaitMs) > 0) {
        count = ::recv(connection, received.data(), received.size() - 1, MSG_DONTWAIT);
    }
    ::close(connection);
    if (count > 0 && std::strcmp(received.data(), kRequest) == 0 && m_raiseHandler) {
        m_raiseHandler();
    }
}

void SingleInstance::AskRunningCopy() const {
    sockaddr_un address{};
    if (!SocketAddress(FilePath(".socket"), address)) {
        return;
    }
    int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) {
        return;
    }
    // Connecting and sending wait at most this long, even when the running
    // copy's queue of connections is full.
    const timeval wait{kRequestWaitMs / 1000, 0};
    ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &wait, sizeof wait);
    if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) {
        [[maybe_unused]] const ssize_t sent = ::send(fd, kRequest, sizeof kRequest - 1, MSG_NOSIGNAL);
    }
    CloseFd(fd);
}

}  // namespace instance
