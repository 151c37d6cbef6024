// SPDX-License-Identifier: Apache-2.0
// SimServer: the simulator's event loop. One thread polls the TCP listener,
// the device listener, the control input, the termination signals and every
// open connection; each connection is one exchange: commands in, answers
// out, and the connection closed after the client's shutdown. A connection
// that brings a print job instead has its pages saved as the job comes, a
// bounded share in each round so that the other connections go on, and is
// closed once the job's last page is saved.
#pragma once

#include "connection.h"
#include "printer_simulator.h"
#include "sim_options.h"
#include "state_store.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace tgsim {

class SimServer {
public:
    // Opens the listeners and prints "listening on ADDR:PORT" (and
    // "device unix:PATH") to stdout. Throws std::system_error on failure.
    SimServer(const SimOptions& options, PrinterSimulator simulator, std::optional<StateStore> store);
    ~SimServer();
    SimServer(const SimServer&) = delete;
    SimServer& operator=(const SimServer&) = delete;

    // Runs until "quit", the end of the control input, SIGTERM or SIGINT.
    // Returns the exit status.
    int run();

private:
    void acceptFrom(int listener, const char* kind);
    void receive(Connection& connection);
    void take(Connection& connection, const uint8_t* data, size_t size);
    // Writes some of a print job's pages; a job whose input has ended is
    // finished and its connection's input ended.
    void printSome(Connection& connection);
    bool hasPrintingToDo(Connection& connection) const;
    void print(Connection& connection);
    void endInput(Connection& connection);
    void handle(Connection& connection, const std::vector<ParsedItem>& items);
    void readControlInput();
    void releaseHeldConnections();
    void saveState();
    int pollTimeout(Connection::Clock::time_point now) const;

    PrinterSimulator m_simulator;
    std::optional<StateStore> m_store;
    bool m_controlStdin;
    std::string m_devicePath;
    std::string m_printDir;
    int m_tcpListener = -1;
    int m_deviceListener = -1;
    int m_signals = -1;
    std::vector<std::unique_ptr<Connection>> m_connections;
    std::string m_controlPending;
    unsigned m_connectionCount = 0;
    bool m_quit = false;
};

}  // namespace tgsim
