// SPDX-License-Identifier: Apache-2.0
#include "loopback_listener.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <stdexcept>

namespace tgtest {

LoopbackListener listenOnLoopback(int backlog) {
    LoopbackListener listener{spool::FileDescriptor(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0))};
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    const int fd = listener.socket.get();
    // A failed socket call leaves fd negative, which is tested before bind; any failing step
    // throws.
    if (fd < 0 || ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(fd, backlog) != 0 || ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &size) != 0) {
        throw std::runtime_error("cannot listen on the loopback address");
    }
    // sin_port is in network byte order.
    listener.port = ntohs(address.sin_port);
    return listener;
}

}  // namespace tgtest
