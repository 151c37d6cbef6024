// SPDX-License-Identifier: Apache-2.0
// The single-instance stand-in: one running copy per program file name; a
// later copy asks it to raise its window and ends.
#include "single_instance.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QProcess>
#include <QWidget>

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace {

namespace fs = std::filesystem;

constexpr int kWaitMs = 10000;

// Runs the event loop until done() holds or the wait is over.
bool ProcessEventsUntil(const std::function<bool()>& done) {
    QDeadlineTimer deadline(kWaitMs);
    while (!done() && !deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    }
    return done();
}

// A runtime folder of the test's own, named by XDG_RUNTIME_DIR while it lives.
class RuntimeFolder {
public:
    RuntimeFolder() {
        std::string pattern = (fs::temp_directory_path() / "tg-instance-XXXXXX").string();
        m_path = ::mkdtemp(pattern.data());
        if (const char* previous = std::getenv("XDG_RUNTIME_DIR")) {
            m_previous = previous;
        }
        ::setenv("XDG_RUNTIME_DIR", m_path.c_str(), 1);
    }
    ~RuntimeFolder() {
        if (m_previous) {
            ::setenv("XDG_RUNTIME_DIR", m_previous->c_str(), 1);
        } else {
            ::unsetenv("XDG_RUNTIME_DIR");
        }
        std::error_code ignored;
        fs::remove_all(m_path, ignored);
    }
    const fs::path& path() const { return m_path; }

private:
    fs::path m_path;
    std::optional<std::string> m_previous;
};

// Starts the probe program from path and reads its first line.
class Probe {
public:
    explicit Probe(const fs::path& program) {
        m_process.start(QString::fromStdString(program.string()), {});
        m_process.waitForStarted(kWaitMs);
    }
    ~Probe() {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished(kWaitMs);
        }
    }
    std::string ReadLine() {
        QDeadlineTimer deadline(kWaitMs);
        while (!m_process.canReadLine() && !deadline.hasExpired()) {
            if (!m_process.waitForReadyRead(static_cast<int>(deadline.remainingTime()))) {
                break;
            }
        }
        return m_process.readLine().trimmed().toStdString();
    }
    // The exit code once it ended within the wait, else -1.
    int ExitCode() {
        return m_process.waitForFinished(kWaitMs) && m_process.exitStatus() == QProcess::NormalExit
                   ? m_process.exitCode()
                   : -1;
    }

private:
    QProcess m_process;
};

fs::path ProbeProgram() {
    return fs::path(QCoreApplication::applicationDirPath().toStdString()) / "instance-probe";
}

}  // namespace

TEST(SingleInstance, SecondCopyAsksTheFirstToRaiseItsWindow) {
    RuntimeFolder folder;
    instance::SingleInstance first("tgpanel");
    int raised = 0;
    first.SetRaiseHandler([&raised] { ++raised; });
    ASSERT_TRUE(first.Acquire());

    instance::SingleInstance second("tgpanel");
    EXPECT_FALSE(second.Acquire());
    EXPECT_TRUE(ProcessEventsUntil([&raised] { return raised == 1; }));

    // Another name is another program; after the first gives the name up, a
    // new copy takes it.
    instance::SingleInstance other("tgpanel-copy");
    EXPECT_TRUE(other.Acquire());
    first.Release();
    instance::SingleInstance third("tgpanel");
    EXPECT_TRUE(third.Acquire());
    EXPECT_EQ(raised, 1);
}

TEST(SingleInstance, RaisingRestoresAMinimisedWindow) {
    QWidget window;
    window.showMinimized();
    ASSERT_TRUE(window.isMinimized());
    instance::RestoreAndRaise(window);
    EXPECT_FALSE(window.isMinimized());
    EXPECT_TRUE(window.isVisible());
}

TEST(SingleInstance, NameIsTheExecutableFileName) {
    EXPECT_EQ(instance::ApplicationName(),
              QCoreApplication::applicationFilePath().section('/', -1).toStdString());
}

TEST(SingleInstance, CopiesUnderOneFileNameRunOnceAndAnotherFileNameRunsBeside) {
    RuntimeFolder folder;
    Probe first(ProbeProgram());
    ASSERT_EQ(first.ReadLine(), "first instance-probe");

    Probe second(ProbeProgram());
    EXPECT_EQ(second.ReadLine(), "second instance-probe");
    EXPECT_EQ(second.ExitCode(), 0);
    EXPECT_EQ(first.ReadLine(), "raised");
    EXPECT_EQ(first.ExitCode(), 0);

    const fs::path renamed = folder.path() / "renamed-probe.bin";
    fs::copy_file(ProbeProgram(), renamed);
    Probe original(ProbeProgram());
    ASSERT_EQ(original.ReadLine(), "first instance-probe");
    Probe beside(renamed);
    EXPECT_EQ(beside.ReadLine(), "first renamed-probe");
}

namespace {

// Sets an environment variable (or removes it, for nullopt) while it lives.
class ScopedEnvironment {
public:
    ScopedEnvironment(const char* name, const std::optional<std::string>& value) : m_name(name) {
        if (const char* previous = std::getenv(name)) {
            m_previous = previous;
        }
        if (value) {
            ::setenv(name, value->c_str(), 1);
        } else {
            ::unsetenv(name);
        }
    }
    ~ScopedEnvironment() {
        if (m_previous) {
            ::setenv(m_name, m_previous->c_str(), 1);
        } else {
            ::unsetenv(m_name);
        }
    }

private:
    const char* m_name;
    std::optional<std::string> m_previous;
};

// A lock file that someone else holds, as another user could plant it.
class PlantedLock {
public:
    explicit PlantedLock(const fs::path& path) : m_path(path) {
        m_fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
        if (m_fd >= 0) {
            ::flock(m_fd, LOCK_EX | LOCK_NB);
        }
    }
    ~PlantedLock() {
        if (m_fd >= 0) {
            ::close(m_fd);
        }
        std::error_code ignored;
        fs::remove(m_path, ignored);
    }

private:
    fs::path m_path;
    int m_fd = -1;
};

}  // namespace

TEST(SingleInstance, WithoutAPrivateRuntimeFolderOthersCanNeverKeepTheProgramFromRunning) {
    const std::string name = "tg-instance-test-" + std::to_string(::getpid());
    const std::string lockFile = name + "-" + std::to_string(::geteuid()) + ".lock";
    // The shared folder the lock once fell back to, with a lock held there.
    PlantedLock inTmp(fs::path("/tmp") / lockFile);

    // What a case prepares: the runtime folder to name (none: unset) and a
    // folder in which someone else holds the lock.
    struct Setup {
        std::optional<fs::path> runtime;
        std::optional<fs::path> plantedIn;
    };
    struct Case {
        const char* what;
        std::function<Setup(const fs::path& work)> prepare;
        bool protectedInCache;  // the lock lives in the user's cache, so a second copy is refused
    };
    const Case cases[] = {
        {"no runtime folder", [](const fs::path&) { return Setup{}; }, true},
        {"a runtime folder everyone may write",
         [](const fs::path& work) {
             const fs::path shared = work / "shared";
             fs::create_directory(shared);
             fs::permissions(shared, fs::perms::all | fs::perms::sticky_bit);
             return Setup{shared, shared};
         },
         true},
        {"a cache folder others may write",
         [](const fs::path& work) {
             const fs::path planted = work / "cache" / "tagstamper-instance";
             fs::create_directories(planted);
             fs::permissions(planted, fs::perms::all);
             return Setup{std::nullopt, planted};
         },
         false},
        {"a cache folder that is a link to another folder",
         [](const fs::path& work) {
             fs::create_directories(work / "cache");
             fs::create_directory(work / "elsewhere");
             fs::create_directory_symlink(work / "elsewhere", work / "cache" / "tagstamper-instance");
             return Setup{std::nullopt, work / "elsewhere"};
         },
         false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        RuntimeFolder work;  // a folder of the test's own; the runtime folder is set below
        const Setup setup = test.prepare(work.path());
        std::optional<PlantedLock> planted;
        if (setup.plantedIn) {
            planted.emplace(*setup.plantedIn / lockFile);
        }
        ScopedEnvironment runtimeFolder(
            "XDG_RUNTIME_DIR",
            setup.runtime ? std::optional<std::string>(setup.runtime->string()) : std::nullopt);
        ScopedEnvironment cacheFolder("XDG_CACHE_HOME", (work.path() / "cache").string());

        instance::SingleInstance first(name);
        EXPECT_TRUE(first.Acquire());
        instance::SingleInstance second(name);
        EXPECT_EQ(second.Acquire(), !test.protectedInCache);
        if (test.protectedInCache) {
            const fs::path folder = work.path() / "cache" / "tagstamper-instance";
            EXPECT_TRUE(fs::exists(folder / lockFile));
            EXPECT_EQ(fs::status(folder).permissions() & fs::perms::all, fs::perms::owner_all);
        }
    }
}
