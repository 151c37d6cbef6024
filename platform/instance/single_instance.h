// SPDX-License-Identifier: Apache-2.0
// single_instance.h - the single-instance stand-in: at most one copy of a
// program runs per user and program name, and a later copy asks the running
// one to bring its main window forward, then ends.
//
// The name is the program's executable file name (ApplicationName), so a copy
// of the executable under another file name runs beside it. Two files in a
// folder only the user can write carry it: the session's runtime folder
// ($XDG_RUNTIME_DIR) when it is a folder of the user's that nobody else may
// write, else "tagstamper-instance" in the user's cache folder
// ($XDG_CACHE_HOME, else ~/.cache), made with mode 0700 and checked the same
// way; never a shared folder such as /tmp:
//   NAME-UID.lock    held with an exclusive advisory lock (flock) by the
//                    running copy; the system drops it when the process ends,
//                    however it ends
//   NAME-UID.socket  a local stream socket on which the running copy listens;
//                    a later copy connects and sends "raise\n"
// When there is no such folder or the lock file cannot be made, the copy
// runs without the protection: another user can never keep it from running.
//
// Threading: the user-interface thread only; the running copy hears requests
// through the thread's event loop (a QCoreApplication must exist).
#pragma once

#include <functional>
#include <memory>
#include <string>

class QSocketNotifier;
class QWidget;

namespace instance {

// The running executable's file name without its folder and its last
// extension ("/opt/tg/tgpanel" gives "tgpanel").
std::string ApplicationName();

// Shows a minimised window again in its former state and brings it to the
// foreground.
void RestoreAndRaise(QWidget& window);

class SingleInstance {
public:
    explicit SingleInstance(std::string name);
    ~SingleInstance();
    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;

    // True when this copy is now the running one (or runs unprotected because
    // there is no private folder or the lock file could not be made). False when another copy holds the
    // name; that copy has then been asked to raise its window (the request
    // waits at most one second for the socket).
    bool Acquire();

    // Called on the event loop each time a later copy asks.
    void SetRaiseHandler(std::function<void()> handler);

    // Gives the name up: the socket is closed and removed, the lock dropped.
    void Release();

private:
    std::string FilePath(const char* suffix) const;
    void Listen();
    void AnswerRequest();
    void AskRunningCopy() const;

    std::string m_name;
    std::string m_folder;
    int m_lockFd = -1;
    int m_listenFd = -1;
    std::string m_socketPath;
    std::unique_ptr<QSocketNotifier> m_notifier;
    std::function<void()> m_raiseHandler;
};

}  // namespace instance
