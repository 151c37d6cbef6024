// SPDX-License-Identifier: Apache-2.0
#include "program_run.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <fstream>
#include <sstream>

// Passed to posix_spawn so the program gets this process's environment.
extern char** environ;

namespace tgtest {
namespace {

// Waits for the child at most `wait`, then kills it.
int waitBounded(pid_t pid, std::chrono::milliseconds wait) {
    // A pidfd becomes readable when the process exits, which lets poll wait for the exit with a
    // timeout.
    const int pidFd = static_cast<int>(::syscall(SYS_pidfd_open, pid, 0));
    if (pidFd >= 0) {
        pollfd entry{pidFd, POLLIN, 0};
        const int ready = ::poll(&entry, 1, static_cast<int>(wait.count()));
        ::close(pidFd);
        // No exit within `wait` (0) or a poll error (-1) gets the child killed; the waitpid below
        // then reaps it either way.
        if (ready <= 0)
            ::kill(pid, SIGKILL);
    }
    int status = 0;
    // Retries only when a signal interrupts the wait; the status is that of the exit or of the
    // kill.
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    return status;
}

}  // namespace

std::string readWholeFile(const std::filesystem::path& path) {
    // A file that cannot be opened yields an empty string.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}

std::filesystem::path programBesideTest(const std::string& name) {
    // /proc/self/exe names the running test binary, so the result does not depend on the working
    // directory.
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / name;
}

ProgramRun runProgram(const std::filesystem::path& program, const std::vector<std::string>& arguments,
                      const std::filesystem::path& scratchFolder, std::chrono::milliseconds wait) {
    // A program named tool writes scratchFolder/tool.out and scratchFolder/tool.err.
    const auto outPath = scratchFolder / (program.filename().string() + ".out");
    const auto errPath = scratchFolder / (program.filename().string() + ".err");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    // O_TRUNC discards output left by an earlier run; mode 0600 limits the files to the user.
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0600);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0600);
    // argv[0] is the program path; the const_casts only satisfy posix_spawn's signature.
    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    for (const auto& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    pid_t pid = -1;
    const int spawned = ::posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ProgramRun run;
    // A failed spawn leaves exitStatus at -1 and out empty.
    if (spawned != 0) {
        run.err = "cannot start " + program.string();
        return run;
    }
    const int status = waitBounded(pid, wait);
    // A killed or signalled program maps to -1, the field's default.
    run.exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.out = readWholeFile(outPath);
    run.err = readWholeFile(errPath);
    std::filesystem::remove(outPath);
    std::filesystem::remove(errPath);
    return run;
}

}  // namespace tgtest
