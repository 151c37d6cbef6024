// The network address store: its bytes, the port text rules and the file.
#include "NetAddressRecord.h"
#include "NetAddressStore.h"
#include "PortText.h"
#include "TemporaryDirectory.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

namespace {

std::vector<std::uint8_t> FileBytes(const std::filesystem::path &file)
{
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteFileBytes(const std::filesystem::path &file, const std::vector<std::uint8_t> &bytes)
{
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char *>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

} // namespace

TEST(NetAddressRecord, EncodesAddressThenPortLittleEndian)
{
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
    for (const Case &c : cases) {
        EXPECT_EQ(NetAddressRecord::Encode(c.address), c.bytes);
        EXPECT_EQ(NetAddressRecord::Decode(c.bytes), c.address);
    }
}

TEST(NetAddressRecord, FewerThanEightBytesDecodeToNothing)
{
    const std::vector<std::uint8_t> bytes{10, 1, 2, 3, 0x20, 0x4E, 0, 0, 99};
    for (std::size_t size = 0; size < 8; ++size) {
        EXPECT_FALSE(NetAddressRecord::Decode(std::span(bytes.data(), size))) << size << " bytes";
    }
    EXPECT_EQ(NetAddressRecord::Decode(bytes), (NetAddress{{10, 1, 2, 3}, 20000})); // 9th byte ignored
}

TEST(PortText, FieldTextIsCutToFiveCharactersBeforeTheRangeTest)
{
    struct Case {
        std::u16string field;
        std::string portText;
        bool accepted;
    };
    const Case cases[] = {
        {u"10000", "10000", true},
        {u"65535", "65535", true},
        {u"12000", "12000", true},
        {u"9999", "9999", false},
        {u"65536", "65536", false},
        {u"0", "0", false},
        {u"-1", "-1", false},
        {u"", "", false},
        {u"abc", "abc", false},
        {u"123456", "12345", true},      // cut to its first five
        {u"655350", "65535", true},
        {u"12000abc", "12000", true},    // trailing letters after the digits
        {u"12000 ", "12000", true},
        {u" 12000", " 1200", false},     // a leading blank shifts the digits
        {u"+12000", "+1200", false},
        {u"\t15000", "\t1500", false},
        {u"-0", "-0", false},
        {u"１２０００", "?????", false},  // full-width digits are no digits
        {u"1２000", "1?000", false},
    };
    for (const Case &c : cases) {
        const std::string text = PortText::FromField(c.field);
        EXPECT_EQ(text, c.portText);
        EXPECT_LE(text.size(), PortText::kMaxLength);
        EXPECT_EQ(PortText::IsInRange(text), c.accepted) << '"' << text << '"';
    }
}

TEST(PortText, RangeTestOfLongerTexts)
{
    // Texts longer than the field allows never reach the test from the
    // dialog; they still must not wrap into the range.
    EXPECT_FALSE(PortText::IsInRange("4294977296")); // 2^32 + 10000
    EXPECT_FALSE(PortText::IsInRange("-4294957296"));
    EXPECT_FALSE(PortText::IsInRange("99999999999999999999"));
    EXPECT_TRUE(PortText::IsInRange("  20000"));
}

TEST(PortText, StoredPortShowsAsDecimalTextOfAtMostFiveCharacters)
{
    struct Case {
        std::int32_t stored;
        std::string shown;
    };
    const Case cases[] = {
        {12000, "12000"}, {65535, "65535"}, {99999, "99999"}, {5, "5"},
        {0, "0"},         {-1234, "-1234"},
        {100000, "12000"},        // would need six characters: the default port
        {-12345, "12000"},
        {2147483647, "12000"},
        {-2147483647 - 1, "12000"},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(PortText::FromStoredPort(c.stored), c.shown) << c.stored;
    }
}

class NetAddressStoreFile : public ::testing::Test {
protected:
    paneltest::TemporaryDirectory m_directory;
    std::filesystem::path m_file = m_directory.path() / "SetIP";
    NetAddressStore m_store{m_file};
};

TEST_F(NetAddressStoreFile, WritesEightBytesAndReadsThemBack)
{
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

TEST_F(NetAddressStoreFile, MissingOrShortFileReadsAsNothing)
{
    EXPECT_FALSE(m_store.Read());
    for (std::size_t size : {0u, 1u, 4u, 7u}) {
        WriteFileBytes(m_file, std::vector<std::uint8_t>(size, 0x41));
        EXPECT_FALSE(m_store.Read()) << size << " bytes";
    }
    WriteFileBytes(m_file, {1, 2, 3, 4, 0x10, 0x27, 0, 0, 0xEE, 0xEE});
    EXPECT_EQ(m_store.Read(), (NetAddress{{1, 2, 3, 4}, 10000}));
}

TEST_F(NetAddressStoreFile, FailedWriteLeavesTheOldStore)
{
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
