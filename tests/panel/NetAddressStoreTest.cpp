// SPDX-License-Identifier: Apache-2.0
// The network address store: its bytes, the port text rules and the file.
#include "FileContent.h"
#include "NetAddressRecord.h"
#include "NetAddressStore.h"
#include "PortText.h"
#include "temporary_directory.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <future>
#include <iterator>
#include <vector>

using paneltest::FileBytes;
using paneltest::WriteFileBytes;

TEST(NetAddressRecord, EncodesAddressThenPortLittleEndian) {
    struct Case {
        NetAddress address;
        NetAddressRecord::Bytes bytes;
    };
    const Case cases[] = {
        {{{10, 1, 2, 3}, 20000}, {0x0A, 0x01, 0x02, 0x03, 0x20, 0x4E, 0x00, 0x00}},
        {{{192, 168, 10, 20}, 12000}, {0xC0, 0xA8, 0x0A, 0x14, 0xE0, 0x2E, 0x00, 0x00}},
        {{{0, 0, 0, 0}, 65535}, {0, 0, 0, 0, 0xFF, 0xFF, 0x00, 0x00}},
        {{{255, 255, 255, 255}, -1}, {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(NetAddressRecord::Encode(c.address), c.bytes);
        EXPECT_EQ(NetAddressRecord::Decode(c.bytes), c.address);
    }
}

TEST(NetAddressRecord, FewerThanEightBytesDecodeToNothing) {
    const std::vector<std::uint8_t> bytes{10, 1, 2, 3, 0x20, 0x4E, 0, 0, 99};
    for (std::size_t size = 0; size < 8; ++size) {
        EXPECT_FALSE(NetAddressRecord::Decode(std::span(bytes.data(), size))) << size << " bytes";
    }
    EXPECT_EQ(NetAddressRecord::Decode(bytes), (NetAddress{{10, 1, 2, 3}, 20000}));  // 9th byte ignored
}

TEST(PortText, FieldTextIsCutToFiveCharactersBeforeTheRangeTest) {
    struct Case {
        std::u16string field;
        std::string portText;
        bool accepted;
    };
    const Case cases[] = {
        {u"10000", "10000", true},   {u"65535", "65535", true},
        {u"12000", "12000", true},   {u"9999", "9999", false},
        {u"65536", "65536", false},  {u"0", "0", false},
        {u"-1", "-1", false},        {u"", "", false},
        {u"abc", "abc", false},      {u"123456", "12345", true},    // cut to its first five
        {u"655350", "65535", true},  {u"12000abc", "12000", true},  // trailing letters after the digits
        {u"12000 ", "12000", true},  {u" 12000", " 1200", false},   // a leading blank shifts the digits
        {u"+12000", "+1200", false}, {u"\t15000", "\t1500", false},
        {u"-0", "-0", false},        {u"１２０００", "?????", false},  // full-width digits are no digits
        {u"1２000", "1?000", false},
    };
    for (const Case& c : cases) {
        const std::string text = PortText::FromField(c.field);
        EXPECT_EQ(text, c.portText);
        EXPECT_LE(text.size(), PortText::kMaxLength);
        EXPECT_EQ(PortText::IsInRange(text), c.accepted) << '"' << text << '"';
    }
}

TEST(PortText, RangeTestOfLongerTexts) {
    // Texts longer than the field allows never reach the test from the
    // dialog; they still must not wrap into the range.
    EXPECT_FALSE(PortText::IsInRange("4294977296"));  // 2^32 + 10000
    EXPECT_FALSE(PortText::IsInRange("-4294957296"));
    EXPECT_FALSE(PortText::IsInRange("99999999999999999999"));
    EXPECT_TRUE(PortText::IsInRange("  20000"));
}

TEST(PortText, StoredPortShowsAsDecimalTextOfAtMostFiveCharacters) {
    struct Case {
        std::int32_t stored;
        std::string shown;
    };
    // Values that would need six characters show the default port.
    const Case cases[] = {
        {12000, "12000"},
        {65535, "65535"},
        {99999, "99999"},
        {5, "5"},
        {0, "0"},
        {-1234, "-1234"},
        {100000, "12000"},
        {-12345, "12000"},
        {2147483647, "12000"},
        {-2147483647 - 1, "12000"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PortText::FromStoredPort(c.stored), c.shown) << c.stored;
    }
}

class NetAddressStoreFile : public ::testing::Test {
protected:
    tgtest::TemporaryDirectory m_directory;
    std::filesystem::path m_file = m_directory.path() / "SetIP";
    NetAddressStore m_store{m_file};
};

TEST_F(NetAddressStoreFile, WritesEightBytesAndReadsThemBack) {
    ASSERT_TRUE(m_store.Write({{10, 1, 2, 3}, 20000}));
    EXPECT_EQ(FileBytes(m_file), (std::vector<std::uint8_t>{0x0A, 0x01, 0x02, 0x03, 0x20, 0x4E, 0x00, 0x00}));
    EXPECT_EQ(m_store.Read(), (NetAddress{{10, 1, 2, 3}, 20000}));

    // Replacing leaves the new record and nothing else in the folder.
    ASSERT_TRUE(m_store.Write({{192, 168, 0, 9}, 10000}));
    EXPECT_EQ(m_store.Read(), (NetAddress{{192, 168, 0, 9}, 10000}));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(m_directory.path()),
                            std::filesystem::directory_iterator()),
              1);
}

TEST_F(NetAddressStoreFile, MissingOrShortFileReadsAsNothing) {
    EXPECT_FALSE(m_store.Read());
    for (std::size_t size : {0u, 1u, 4u, 7u}) {
        WriteFileBytes(m_file, std::vector<std::uint8_t>(size, 0x41));
        EXPECT_FALSE(m_store.Read()) << size << " bytes";
    }
    WriteFileBytes(m_file, {1, 2, 3, 4, 0x10, 0x27, 0, 0, 0xEE, 0xEE});
    EXPECT_EQ(m_store.Read(), (NetAddress{{1, 2, 3, 4}, 10000}));
}

TEST_F(NetAddressStoreFile, FailedWriteLeavesTheOldStore) {
    ASSERT_TRUE(m_store.Write({{10, 1, 2, 3}, 20000}));
    // A folder that vanished: nothing can be created in it, not even by root.
    const NetAddressStore gone(m_directory.path() / "gone" / "SetIP");
    EXPECT_FALSE(gone.Write({{1, 1, 1, 1}, 10000}));
    // A directory where the store should be cannot be replaced.
    const NetAddressStore blocked(m_directory.path());
    EXPECT_FALSE(blocked.Write({{1, 1, 1, 1}, 10000}));
    EXPECT_EQ(m_store.Read(), (NetAddress{{10, 1, 2, 3}, 20000}));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(m_directory.path()),
                            std::filesystem::directory_iterator()),
              1);
}

TEST_F(NetAddressStoreFile, ExistingFileKeepsItsPermissionsAndLinks) {
    const std::vector<std::uint8_t> expected{10, 1, 2, 3, 0x20, 0x4E, 0, 0};

    WriteFileBytes(m_file, {1, 2, 3, 4, 5, 6, 7, 8});
    std::filesystem::permissions(m_file, std::filesystem::perms(0604));
    ASSERT_TRUE(m_store.Write({{10, 1, 2, 3}, 20000}));
    EXPECT_EQ(FileBytes(m_file), expected);
    EXPECT_EQ(std::filesystem::status(m_file).permissions(), std::filesystem::perms(0604));

    // A store that is a link to a shared file writes the shared file.
    const std::filesystem::path shared = m_directory.path() / "shared";
    std::filesystem::rename(m_file, shared);
    std::filesystem::create_symlink(shared, m_file);
    ASSERT_TRUE(m_store.Write({{10, 9, 9, 9}, 10000}));
    EXPECT_TRUE(std::filesystem::is_symlink(m_file));
    EXPECT_EQ(FileBytes(shared), (std::vector<std::uint8_t>{10, 9, 9, 9, 0x10, 0x27, 0, 0}));
}

namespace {

// Makes a folder refuse new entries while it lives: by its permissions, or,
// for a user whom permissions do not stop, by the immutable flag. refusing()
// tells whether either worked on this system.
class FolderWithoutNewEntries {
public:
    explicit FolderWithoutNewEntries(std::filesystem::path folder) : m_folder(std::move(folder)) {
        ::chmod(m_folder.c_str(), 0555);
        if (TakesNewEntries()) {
            m_immutable = paneltest::SetImmutable(m_folder, true);
        }
        m_refusing = !TakesNewEntries();
    }
    ~FolderWithoutNewEntries() {
        if (m_immutable) {
            paneltest::SetImmutable(m_folder, false);
        }
        ::chmod(m_folder.c_str(), 0755);
    }
    FolderWithoutNewEntries(const FolderWithoutNewEntries&) = delete;
    FolderWithoutNewEntries& operator=(const FolderWithoutNewEntries&) = delete;

    bool refusing() const { return m_refusing; }

private:
    bool TakesNewEntries() const {
        const std::filesystem::path probe = m_folder / "probe";
        const int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd < 0) {
            return false;
        }
        ::close(fd);
        ::unlink(probe.c_str());
        return true;
    }
    std::filesystem::path m_folder;
    bool m_immutable = false;
    bool m_refusing = false;
};

}  // namespace

TEST_F(NetAddressStoreFile, FolderThatTakesNoNewFilesStillTakesTheExistingStore) {
    const std::filesystem::path folder = m_directory.path() / "protected";
    std::filesystem::create_directory(folder);
    const NetAddressStore existing(folder / "SetIP");
    ASSERT_TRUE(existing.Write({{10, 1, 2, 3}, 20000}));
    const NetAddressStore missing(folder / "other");
    {
        const FolderWithoutNewEntries protect(folder);
        if (!protect.refusing()) {
            GTEST_SKIP() << "no way to make a folder refuse new files here";
        }
        EXPECT_TRUE(existing.Write({{10, 4, 5, 6}, 30000}));
        EXPECT_FALSE(missing.Write({{10, 4, 5, 6}, 30000}));
    }
    EXPECT_EQ(existing.Read(), (NetAddress{{10, 4, 5, 6}, 30000}));
    EXPECT_EQ(
        std::distance(std::filesystem::directory_iterator(folder), std::filesystem::directory_iterator()), 1);
}

TEST_F(NetAddressStoreFile, PipeInPlaceOfTheStoreNeverHoldsTheCaller) {
    ASSERT_EQ(::mkfifo(m_file.c_str(), 0600), 0);
    constexpr auto kPatience = std::chrono::seconds(10);

    // Reading: nothing, at once. Should it wait for a writer after all, a
    // writer is let in so that the test ends.
    auto read = std::async(std::launch::async, [this] { return m_store.Read(); });
    if (read.wait_for(kPatience) != std::future_status::ready) {
        ADD_FAILURE() << "reading waited for a writer";
        const int writer = ::open(m_file.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
        ::close(writer);
    }
    EXPECT_FALSE(read.get());

    // Writing: refused, at once; a reader is let in should it wait.
    auto write = std::async(std::launch::async, [this] { return m_store.Write({{10, 1, 2, 3}, 20000}); });
    if (write.wait_for(kPatience) != std::future_status::ready) {
        ADD_FAILURE() << "writing waited for a reader";
        const int reader = ::open(m_file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        write.wait();
        ::close(reader);
    }
    EXPECT_FALSE(write.get());
}
