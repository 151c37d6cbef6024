// SPDX-License-Identifier: Apache-2.0
// The parts of the CUPS backend that need no cupsd: the names the programs
// see for the queues, the per-job reply files the tg410 backend leaves for
// the job's user, and the tg410 backend's refusal of a device URI that names
// no device.
#include "cups_queue.h"
#include "program_run.h"
#include "reply_file.h"

#include <cups/backend.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;

constexpr uid_t kNobody = 65534;

TEST(CupsQueueNames, APrinterOpenedByItsNameReportsThatName) {
    const std::vector<spool::CupsQueue> queues = {
        {"KVT_Tagstamper_T4103", "KVT Tagstamper T4103", "tg410:/dev/usb/lp0", "KVT Tagstamper T4103", 0},
        {"T410_TCP", "", "tg410://127.0.0.1:9", "KVT Tagstamper T4103", 0},
        {"Twin_A", "Twin", "tg410:/dev/usb/lp1", "", 0},
        {"Twin_B", "Twin", "tg410:/dev/usb/lp2", "", 0},
    };
    for (const char* name : {"KVT Tagstamper T4103", "T410_TCP", "Twin_A", "Twin_B"}) {
        const auto queue = spool::findQueue(name, queues);
        ASSERT_TRUE(queue.has_value()) << name;
        EXPECT_EQ(spool::definitionOf(*queue, queues).name, name);
    }
    EXPECT_FALSE(spool::findQueue("Twin", queues).has_value())
        << "a description two queues share names neither";
}

class ReplyFileTest : public testing::Test {
protected:
    void SetUp() override {
        if (::geteuid() != 0)
            GTEST_SKIP() << "the reply files change owner, which needs root";
        std::string pattern = (fs::temp_directory_path() / "tgreply-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        m_root = pattern;
        ::setenv("TG410_REPLY_DIR", (m_root / "replies").c_str(), 1);
    }
    void TearDown() override {
        ::unsetenv("TG410_REPLY_DIR");
        std::error_code ignored;
        if (!m_root.empty())
            fs::remove_all(m_root, ignored);
    }

    fs::path replies() const { return m_root / "replies"; }

    fs::path m_root;
};

TEST_F(ReplyFileTest, AReplyIsThePrivateFileOfTheJobsUserUntilTaken) {
    const std::vector<std::uint8_t> reply = {0x01, 0x00, '0', '5', '\r', '\n', 0xFF};
    ASSERT_EQ(spool::leaveReply(7, reply, kNobody, kNobody), 0);
    struct stat status {};
    ASSERT_EQ(::stat(replies().c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 07777, 01733u);
    ASSERT_EQ(::stat((replies() / "job-7").c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 07777, 0600u);
    EXPECT_EQ(status.st_uid, kNobody);
    EXPECT_EQ(status.st_gid, kNobody);
    EXPECT_EQ(std::distance(fs::directory_iterator(replies()), fs::directory_iterator{}), 1)
        << "no temporary file stays behind";

    std::vector<std::uint8_t> taken;
    EXPECT_EQ(spool::takeReply(7, taken), ENOENT) << "another user's reply";
    EXPECT_TRUE(fs::exists(replies() / "job-7"));

    ASSERT_EQ(spool::leaveReply(8, reply, 0, 0), 0);
    ASSERT_EQ(spool::takeReply(8, taken), 0);
    EXPECT_EQ(taken, reply);
    EXPECT_FALSE(fs::exists(replies() / "job-8")) << "removed once read";
    EXPECT_EQ(spool::takeReply(8, taken), ENOENT);
}

TEST_F(ReplyFileTest, EntriesThatAreNoReplyOfThisUserAreNotRead) {
    ASSERT_EQ(spool::leaveReply(1, {0x01}, 0, 0), 0);
    fs::create_symlink("/etc/passwd", replies() / "job-2");
    ASSERT_EQ(::mkfifo((replies() / "job-3").c_str(), 0666), 0);
    std::ofstream(replies() / "job-4") << std::string(spool::kMaxReplyFileSize + 1, 'x');
    for (std::uint32_t job : {2u, 3u, 4u}) {
        std::vector<std::uint8_t> taken;
        EXPECT_EQ(spool::takeReply(job, taken), ENOENT) << job;
        EXPECT_TRUE(taken.empty()) << job;
    }
    EXPECT_TRUE(fs::exists(fs::symlink_status(replies() / "job-2")));
}

TEST_F(ReplyFileTest, OldRepliesArePrunedWhenTheNextOneIsLeft) {
    ASSERT_EQ(spool::leaveReply(1, {0x01}, kNobody, kNobody), 0);
    ASSERT_EQ(spool::leaveReply(2, {0x02}, kNobody, kNobody), 0);
    const auto old = std::chrono::system_clock::now() - spool::kReplyLifetime - std::chrono::minutes(1);
    const timespec times[2] = {{std::chrono::system_clock::to_time_t(old), 0},
                               {std::chrono::system_clock::to_time_t(old), 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, (replies() / "job-1").c_str(), times, 0), 0);
    ASSERT_EQ(spool::leaveReply(3, {0x03}, kNobody, kNobody), 0);
    EXPECT_FALSE(fs::exists(replies() / "job-1"));
    EXPECT_TRUE(fs::exists(replies() / "job-2"));
    EXPECT_TRUE(fs::exists(replies() / "job-3"));
}

TEST_F(ReplyFileTest, AFolderOfAnotherUserOrALinkIsRefused) {
    fs::create_directory(replies());
    ASSERT_EQ(::chown(replies().c_str(), kNobody, kNobody), 0);
    EXPECT_EQ(spool::leaveReply(1, {0x01}, 0, 0), EPERM);
    EXPECT_TRUE(fs::is_empty(replies()));

    fs::create_directory(m_root / "elsewhere");
    ::setenv("TG410_REPLY_DIR", (m_root / "link").c_str(), 1);
    fs::create_directory_symlink(m_root / "elsewhere", m_root / "link");
    EXPECT_NE(spool::leaveReply(1, {0x01}, 0, 0), 0);
    EXPECT_TRUE(fs::is_empty(m_root / "elsewhere"));
}

// CUPS runs tg410 as root: a queue whose device URI names a regular file
// (here one of root's) must not have its jobs written into it.
TEST(Tg410Backend, ADeviceUriThatNamesNoDeviceIsNotWrittenTo) {
    std::string pattern = (fs::temp_directory_path() / "tgbackend-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    const fs::path folder = pattern;
    const fs::path victim = folder / "victim";
    std::ofstream(victim) << "keep me";
    std::ofstream(folder / "job") << "\x1b@overwritten";
    for (const char* title : {"Tgq4mon_DllSetParam", "Tgq4mon_DllGetStatus", "testprint"}) {
        ::setenv("DEVICE_URI", ("tg410:" + victim.string()).c_str(), 1);
        const tgtest::ProgramRun run =
            tgtest::runProgram(tgtest::programBesideTest("tg410"),
                               {"1", "root", title, "1", "", (folder / "job").string()}, folder);
        ::unsetenv("DEVICE_URI");
        EXPECT_NE(run.exitStatus, CUPS_BACKEND_OK) << title;
        EXPECT_EQ(tgtest::readWholeFile(victim), "keep me") << title;
    }
    std::error_code ignored;
    fs::remove_all(folder, ignored);
}

}  // namespace
