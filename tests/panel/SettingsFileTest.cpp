// SPDX-License-Identifier: Apache-2.0
// Settings files: the 220 bytes written and read byte for byte, the files
// that are refused, and that a refused or failed write leaves the old file.
#include "FileContent.h"
#include "SettingsFile.h"
#include "SettingsImage.h"
#include "open_descriptor_count.h"
#include "temporary_directory.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

using paneltest::FileBytes;
using paneltest::WriteFileBytes;
using Bytes = std::vector<std::uint8_t>;

// An image with the header and a different value in every other byte.
SettingsImage PatternImage(std::uint8_t seed) {
    // Byte i becomes i * 7 + seed, cut to 8 bits. For example, with seed 3 offset 40 gives 283,
    // which is stored as 27. Neighbouring bytes differ by 7, so a shifted or swapped byte shows
    // up. The header and tags are then written over their own offsets so that Read accepts the
    // image.
    SettingsImage image;
    for (std::size_t i = 0; i < SettingsImage::kSize; ++i) {
        image.bytes()[i] = static_cast<std::uint8_t>(i * 7 + seed);
    }
    image.WriteHeaderAndTags();
    return image;
}

// Copies the 220 image bytes into a vector, so they can be compared with file contents.
Bytes BytesOf(const SettingsImage& image) {
    return Bytes(image.bytes().begin(), image.bytes().end());
}

// Each test gets a fresh temporary directory, and Path names a file inside it.
class SettingsFileTest : public testing::Test {
protected:
    std::filesystem::path Path(const std::string& name) const { return m_directory.path() / name; }

    tgtest::TemporaryDirectory m_directory;
};

TEST_F(SettingsFileTest, WritesEveryOffsetOfTheImageAndReadsItBack) {
    const SettingsImage written = PatternImage(3);
    ASSERT_EQ(SettingsFile::Write(Path("a.dat"), written), 0);
    const Bytes file = FileBytes(Path("a.dat"));
    ASSERT_EQ(file.size(), SettingsImage::kSize);
    // Each offset is compared on its own, so a failure names the exact byte that differs.
    for (std::size_t offset = 0; offset < file.size(); ++offset) {
        EXPECT_EQ(file[offset], written.bytes()[offset]) << "offset " << offset;
    }
    SettingsImage read;
    EXPECT_EQ(SettingsFile::Read(Path("a.dat"), read), SettingsFile::ReadResult::Read);
    EXPECT_EQ(read, written);
}

TEST_F(SettingsFileTest, DamagedTagsAndFillerLoadAndAreWrittenBackUnchanged) {
    SettingsImage image = PatternImage(9);
    // These offsets lie in the tag and filler areas. Each gets 0xA0 plus its offset modulo 16; for
    // example 144 gets 0xA0 and 150 gets 0xA6. Read must not reject or repair them, and Write must
    // reproduce them.
    for (const std::size_t offset : {20u, 26u, 27u, 144u, 150u, 184u, 193u, 194u, 195u}) {
        image.bytes()[offset] = static_cast<std::uint8_t>(0xA0 + offset % 16);
    }
    WriteFileBytes(Path("damaged.dat"), BytesOf(image));
    SettingsImage read;
    ASSERT_EQ(SettingsFile::Read(Path("damaged.dat"), read), SettingsFile::ReadResult::Read);
    ASSERT_EQ(SettingsFile::Write(Path("copy.dat"), read), 0);
    EXPECT_EQ(FileBytes(Path("copy.dat")), BytesOf(image));
}

TEST_F(SettingsFileTest, ReadTakesTheFirst220BytesOfALongerFile) {
    const Bytes image = BytesOf(PatternImage(5));
    // Thirty bytes of 0x55 follow the whole image. Read must ignore them and still report Read.
    Bytes content(image.size() + 30, 0x55);
    std::copy(image.begin(), image.end(), content.begin());
    WriteFileBytes(Path("long.dat"), content);
    SettingsImage read;
    ASSERT_EQ(SettingsFile::Read(Path("long.dat"), read), SettingsFile::ReadResult::Read);
    EXPECT_EQ(read, PatternImage(5));
}

TEST_F(SettingsFileTest, RefusedFilesLeaveTheImageUnchanged) {
    Bytes otherProgram = BytesOf(PatternImage(1));
    // Offset 4 lies inside the header text, so the header check fails and the file counts as
    // another program's.
    otherProgram[4] = 'X';
    WriteFileBytes(Path("other.dat"), otherProgram);
    const Bytes whole = BytesOf(PatternImage(1));
    // Nineteen bytes short of nothing but one short of the 220 needed, so even a single missing
    // byte counts as TooShort.
    WriteFileBytes(Path("short.dat"), Bytes(whole.begin(), whole.begin() + 219));
    WriteFileBytes(Path("empty.dat"), {});
    std::filesystem::create_directory(Path("folder.dat"));
    ASSERT_EQ(::mkfifo(Path("pipe.dat").c_str(), 0600), 0);
    const struct {
        const char* name;
        SettingsFile::ReadResult result;
    } cases[] = {
        {"other.dat", SettingsFile::ReadResult::NotSettingsFile},
        {"short.dat", SettingsFile::ReadResult::TooShort},
        {"empty.dat", SettingsFile::ReadResult::TooShort},
        {"missing.dat", SettingsFile::ReadResult::Unreadable},
        {"folder.dat", SettingsFile::ReadResult::NotRegularFile},
        {"pipe.dat", SettingsFile::ReadResult::NotRegularFile},  // no writer: must not wait for one
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh pattern image for each case shows that a refused Read leaves its output
        // untouched.
        SettingsImage image = PatternImage(7);
        EXPECT_EQ(SettingsFile::Read(Path(c.name), image), c.result);
        EXPECT_EQ(image, PatternImage(7));
    }
}

// Writing through the symlink must change the target file in place: it is cut from 1000 bytes to
// 220 and keeps mode 0640. The link must still be a link afterwards, so the name was not replaced
// by a new file.
TEST_F(SettingsFileTest, WriteCutsALongerFileTo220AndKeepsItsModeAndLinks) {
    WriteFileBytes(Path("old.dat"), Bytes(1000, 0x77));
    ASSERT_EQ(::chmod(Path("old.dat").c_str(), 0640), 0);
    std::filesystem::create_symlink(Path("old.dat"), Path("link.dat"));
    ASSERT_EQ(SettingsFile::Write(Path("link.dat"), PatternImage(2)), 0);
    EXPECT_TRUE(std::filesystem::is_symlink(Path("link.dat")));
    EXPECT_EQ(FileBytes(Path("old.dat")), BytesOf(PatternImage(2)));
    EXPECT_EQ(std::filesystem::status(Path("old.dat")).permissions(),
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write |
                  std::filesystem::perms::group_read);
}

TEST_F(SettingsFileTest, NonRegularFilesAreRefusedWithoutWaiting) {
    ASSERT_EQ(::mkfifo(Path("pipe.dat").c_str(), 0600), 0);
    std::filesystem::create_directory(Path("folder.dat"));
    // The pipe must give EINVAL exactly, while the directory only needs some nonzero error.
    // Afterwards the pipe must still exist as a pipe.
    EXPECT_EQ(SettingsFile::Write(Path("pipe.dat"), PatternImage(2)), EINVAL);
    EXPECT_NE(SettingsFile::Write(Path("folder.dat"), PatternImage(2)), 0);
    EXPECT_TRUE(std::filesystem::is_fifo(Path("pipe.dat")));
}

TEST_F(SettingsFileTest, FileThatMayNotBeWrittenIsRefusedAsAccessDeniedAndKept) {
    const Bytes old = BytesOf(PatternImage(4));
    WriteFileBytes(Path("locked.dat"), old);
    ASSERT_EQ(::chmod(Path("locked.dat").c_str(), 0444), 0);
    // The immutable flag is tried only when mode 0444 alone does not stop writing, for example
    // when the test runs with privileges that ignore file modes. If neither works, the test is
    // skipped.
    const bool immutable =
        ::access(Path("locked.dat").c_str(), W_OK) == 0 && paneltest::SetImmutable(Path("locked.dat"), true);
    if (::access(Path("locked.dat").c_str(), W_OK) == 0 && !immutable) {
        GTEST_SKIP() << "no way to make a file refuse writing here";
    }
    const int error = SettingsFile::Write(Path("locked.dat"), PatternImage(8));
    // The flag is cleared before the checks, so a failed expectation cannot leave a file that the
    // temporary directory cannot remove.
    if (immutable) {
        paneltest::SetImmutable(Path("locked.dat"), false);
    }
    EXPECT_TRUE(SettingsFile::IsAccessDenied(error)) << error;
    EXPECT_EQ(FileBytes(Path("locked.dat")), old);
}

// While it lives, files of this process cannot grow beyond `limit` bytes: a
// write past it fails with EFBIG instead of raising SIGXFSZ.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t limit) {
        // SIGXFSZ is ignored before the limit is lowered. Otherwise a write past the limit would
        // end the process instead of failing.
        m_previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        ::getrlimit(RLIMIT_FSIZE, &m_previous);
        // Only the soft limit is lowered. The hard limit is kept, so the destructor can raise the
        // soft limit back without privileges.
        const rlimit limited{limit, m_previous.rlim_max};
        ::setrlimit(RLIMIT_FSIZE, &limited);
    }
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &m_previous);
        std::signal(SIGXFSZ, m_previousHandler);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    // The limits and the signal handler that were in force before, restored by the destructor.
    rlimit m_previous{};
    void (*m_previousHandler)(int) = nullptr;
};

// The old file is only 50 bytes, and the 100-byte limit lets 100 of the 220 image bytes through.
// Write must report EFBIG, put back the old 50 bytes, and remove a file it created itself. EFBIG
// must not count as access denied.
TEST_F(SettingsFileTest, WriteThatFailsMidwayPutsTheOldBytesBack) {
    const Bytes old(50, 0x33);
    WriteFileBytes(Path("old.dat"), old);
    int existing = 0;
    int created = 0;
    {
        // The limit ends with this block, so the checks below read files without it.
        const FileSizeLimit limit(100);  // the image is cut off after 100 of its 220 bytes
        existing = SettingsFile::Write(Path("old.dat"), PatternImage(6));
        created = SettingsFile::Write(Path("new.dat"), PatternImage(6));
    }
    EXPECT_EQ(existing, EFBIG);
    EXPECT_EQ(FileBytes(Path("old.dat")), old);
    EXPECT_EQ(created, EFBIG);
    EXPECT_FALSE(std::filesystem::exists(Path("new.dat")));
    EXPECT_FALSE(SettingsFile::IsAccessDenied(EFBIG));
}

// Write's system calls with the nth call of one kind failing with an
// error, after `before` ran (what another program does at that moment).
SettingsFile::FileCalls FailingCall(const std::string& kind, int nth, int error,
                                    std::function<void()> before = {}) {
    // All four wrappers share one counter map through the shared pointer. Copies of a FileCalls
    // therefore count together, while each FailingCall result has its own map. Only calls of the
    // chosen kind are counted. With kind "fsync" and nth 2, the first fsync runs normally and the
    // second fails after before has run.
    auto counts = std::make_shared<std::map<std::string, int>>();
    auto fails = [=](const std::string& call) {
        if (call != kind || ++(*counts)[call] != nth) {
            return false;
        }
        if (before) {
            before();
        }
        return true;
    };
    SettingsFile::FileCalls calls;
    calls.pwrite = [=](int fd, const void* data, std::size_t size, off_t offset) -> ssize_t {
        if (fails("pwrite")) {
            errno = error;
            return -1;
        }
        return ::pwrite(fd, data, size, offset);
    };
    calls.fsync = [=](int fd) {
        if (fails("fsync")) {
            errno = error;
            return -1;
        }
        return ::fsync(fd);
    };
    calls.ftruncate = [=](int fd, off_t size) {
        if (fails("ftruncate")) {
            errno = error;
            return -1;
        }
        return ::ftruncate(fd, size);
    };
    calls.close = [=](int fd) {
        // The real close runs before the failure is reported, so the descriptor is released in
        // either case and the descriptor count checked by the callers balances.
        const int result = ::close(fd);  // the descriptor goes, as with a failing close
        if (fails("close")) {
            errno = error;
            return -1;
        }
        return result;
    };
    return calls;
}

TEST_F(SettingsFileTest, SuccessOnlyWhenTheBytesAreOnTheDiskAndEveryFailureLeavesTheOldFile) {
    struct Step {
        const char* what;
        const char* call;
        int nth;
        int error;
    };
    // Each step fails one call in the order Write makes them: the image write, its fsync, the cut,
    // the second fsync and close. The step's errno must come back unchanged as the result.
    const Step steps[] = {
        {"writing the image", "pwrite", 1, ENOSPC},
        {"synchronising the image", "fsync", 1, EIO},
        {"cutting the file", "ftruncate", 1, EIO},
        {"synchronising the cut", "fsync", 2, EIO},
        {"closing (a delayed write error)", "close", 1, EIO},
    };
    const Bytes old(50, 0x33);
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        // Each step starts with a fresh 50-byte old file and without new.dat, so the case that
        // writes over an existing file and the case that creates one are both checked.
        WriteFileBytes(Path("old.dat"), old);
        std::filesystem::remove(Path("new.dat"));
        const int descriptors = tgtest::openDescriptorCount();
        EXPECT_EQ(SettingsFile::Write(Path("old.dat"), PatternImage(6),
                                      FailingCall(step.call, step.nth, step.error)),
                  step.error);
        EXPECT_EQ(FileBytes(Path("old.dat")), old);
        EXPECT_EQ(SettingsFile::Write(Path("new.dat"), PatternImage(6),
                                      FailingCall(step.call, step.nth, step.error)),
                  step.error);
        EXPECT_FALSE(std::filesystem::exists(Path("new.dat")));
        // An unchanged descriptor count shows that no failure path leaves a file open.
        EXPECT_EQ(tgtest::openDescriptorCount(), descriptors);
    }
}

TEST_F(SettingsFileTest, AFailedNewFileRemovesOnlyTheFileItCreated) {
    // Another program puts its own file at the name while the write is under
    // way; the write then fails and must leave that file alone.
    const Bytes theirs(220, 0x44);
    const std::filesystem::path file = Path("new.dat");
    // The other program's file is written under a temporary name and renamed over the target. The
    // name then points at a different file while the write's own descriptor stays open.
    const auto replace = [&] {
        WriteFileBytes(Path("theirs.tmp"), theirs);
        std::filesystem::rename(Path("theirs.tmp"), file);
    };
    const std::pair<const char*, int> failures[] = {{"fsync", 1}, {"close", 1}};
    for (const auto& [call, nth] : failures) {
        SCOPED_TRACE(call);
        std::filesystem::remove(file);
        // The swap runs just before the injected fsync or close failure, so Write's cleanup runs
        // after the name has changed.
        EXPECT_EQ(SettingsFile::Write(file, PatternImage(6), FailingCall(call, nth, EIO, replace)), EIO);
        EXPECT_EQ(FileBytes(file), theirs);
    }
}

}  // namespace
