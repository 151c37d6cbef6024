// SPDX-License-Identifier: Apache-2.0
// tglink-probe: makes one network call of the link library against a TCP
// listener of its own on 127.0.0.1, in whatever network namespace it runs,
// and prints what happened:
//   result=<code> systemError=<number> accepted=<connections>
// The listener takes connections, reads each until the client's end of the
// stream and closes it, so a call that reaches it succeeds.
#include "loopback_listener.h"
#include "tglink.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <exception>
#include <thread>

namespace {

constexpr int kWaitMs = 30000;

void serve(int listener, int stop, std::atomic<int>& accepted) {
    for (;;) {
        pollfd entries[2] = {{listener, POLLIN, 0}, {stop, POLLIN, 0}};
        if (poll(entries, 2, kWaitMs) <= 0 || (entries[1].revents & POLLIN) != 0)
            return;
        const int client = accept4(listener, nullptr, nullptr, SOCK_CLOEXEC);
        if (client < 0)
            return;
        ++accepted;
        char buffer[512];
        pollfd readable{client, POLLIN, 0};
        while (poll(&readable, 1, kWaitMs) == 1 && recv(client, buffer, sizeof buffer, 0) > 0) {
        }
        close(client);
    }
}

}  // namespace

int main() {
    tgtest::LoopbackListener listener;
    try {
        listener = tgtest::listenOnLoopback(4);
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "tglink-probe: %s\n", failure.what());
        return 2;
    }
    const int stop = eventfd(0, EFD_CLOEXEC);
    std::atomic<int> accepted{0};
    std::thread server(serve, listener.socket.get(), stop, std::ref(accepted));

    PrinterTarget target{};
    target.connectionKind = TG_CONNECTION_NETWORK;
    target.ipAddress[0] = 127;
    target.ipAddress[3] = 1;
    target.port = listener.port;
    std::int32_t systemError = 0;
    const std::int32_t result = DllResetPrinter(&target, &systemError);

    const std::uint64_t one = 1;
    if (write(stop, &one, sizeof one) != sizeof one)
        std::perror("tglink-probe: stop");
    server.join();
    std::printf("result=%d systemError=%d accepted=%d\n", static_cast<int>(result),
                static_cast<int>(systemError), accepted.load());
    return 0;
}
