// SPDX-License-Identifier: Apache-2.0
// The single-instance stand-in: one running copy per program file name; a
// later copy asks it to raise its window and ends.
#include "single_instance.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QProcess>
#include <QWidget>

#include <gtest/gtest.h>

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
