#include "spool_fixture.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <sstream>

extern char** environ;

namespace spooltest {
namespace {

constexpr int kProgramWaitMilliseconds = 10000;

std::filesystem::path programFolder() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

std::string readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}

// Waits for the child at most the program wait, then kills it.
int waitBounded(pid_t pid) {
    const int pidFd = static_cast<int>(::syscall(SYS_pidfd_open, pid, 0));
    if (pidFd >= 0) {
        pollfd entry{pidFd, POLLIN, 0};
        const int ready = ::poll(&entry, 1, kProgramWaitMilliseconds);
        ::close(pidFd);
        if (ready <= 0)
            ::kill(pid, SIGKILL);
    }
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    return status;
}

}  // namespace

void SpoolFixture::SetUp() {
    std::string pattern = (std::filesystem::temp_directory_path() / "tgspool-test-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    m_folder = pattern;
    m_root = m_folder / "root";
    m_trace = m_folder / "trace";
    ::setenv("TGSPOOL_ROOT", m_root.c_str(), 1);
    ::setenv("TGSPOOL_TRACE", m_trace.c_str(), 1);
}

void SpoolFixture::TearDown() {
    ::unsetenv("TGSPOOL_ROOT");
    ::unsetenv("TGSPOOL_TRACE");
    std::error_code ignored;
    std::filesystem::remove_all(m_folder, ignored);
}

ProgramRun SpoolFixture::tgspool(const std::vector<std::string>& arguments) const {
    const std::string program = (programFolder() / "tgspool").string();
    const auto outPath = m_folder / "tgspool.out";
    const auto errPath = m_folder / "tgspool.err";
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0600);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0600);
    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    for (const auto& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    pid_t pid = -1;
    const int spawned = ::posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ProgramRun run;
    if (spawned != 0) {
        ADD_FAILURE() << "cannot start " << program;
        return run;
    }
    const int status = waitBounded(pid);
    run.exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.out = readFile(outPath);
    run.err = readFile(errPath);
    std::filesystem::remove(outPath);
    std::filesystem::remove(errPath);
    return run;
}

void SpoolFixture::install(const std::vector<std::string>& arguments) const {
    const ProgramRun run = tgspool(arguments);
    ASSERT_EQ(run.exitStatus, 0) << run.err;
}

void SpoolFixture::installPrinter(const std::string& printerName, const std::string& portName,
                                  const std::string& target, bool bidirectional) const {
    std::vector<spool::PortDefinition> ports;
    spool::ListPorts(ports);
    bool portInstalled = false;
    for (const auto& port : ports)
        portInstalled = portInstalled || port.name == portName;
    if (!portInstalled) {
        install({"add-port", portName, "--description", "USB の仮想プリンタ ポート", "--target", target});
    }
    std::vector<std::string> arguments{"add-printer",          printerName, "--driver",
                                       "KVT Tagstamper T4103", "--port",    portName};
    if (!bidirectional)
        arguments.push_back("--no-bidi");
    install(arguments);
}

std::vector<std::vector<std::string>> SpoolFixture::traced(const std::string& call) const {
    std::vector<std::vector<std::string>> lines;
    std::istringstream trace(readFile(m_trace));
    for (std::string line; std::getline(trace, line);) {
        std::vector<std::string> fields;
        std::istringstream split(line);
        for (std::string field; std::getline(split, field, '\t');)
            fields.push_back(field);
        if (!fields.empty() && fields[0] == call)
            lines.push_back(fields);
    }
    return lines;
}

std::vector<spool::QueuedJob> SpoolFixture::queuedJobs() const {
    std::vector<spool::QueuedJob> jobs;
    EXPECT_TRUE(spool::ListJobs(jobs));
    return jobs;
}

std::vector<std::filesystem::path> SpoolFixture::filesBelowTestFolder() const {
    std::vector<std::filesystem::path> paths;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(m_folder))
        paths.push_back(entry.path());
    return paths;
}

}  // namespace spooltest
