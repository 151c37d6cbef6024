// SPDX-License-Identifier: Apache-2.0
// The spool stand-in's pure parts: file naming, the record file layout, port
// targets, the published reply layout and which printers an enumeration picks.
#include "device_open_failure.h"
#include "field_record.h"
#include "port_target.h"
#include "printer_selection.h"
#include "reading_document.h"
#include "sha256.h"
#include "spool_root.h"

#include <gtest/gtest.h>

#include <string>

namespace spool {
namespace {

// Four sizes: the empty message, which is padding only, three bytes in one block, 56 bytes, and
// one million bytes, which run through 15625 full 64-byte blocks before the padding block.
TEST(Sha256, KnownDigests) {
    EXPECT_EQ(sha256Hex(""), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
    EXPECT_EQ(sha256Hex("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    // 56 bytes: the length no longer fits the first padding block.
    EXPECT_EQ(sha256Hex("abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq"),
              "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1");
    EXPECT_EQ(sha256Hex(std::string(1000000, 'a')),
              "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0");
}

TEST(FieldRecord, KeepsAnyBytesInValues) {
    // Built with an explicit length of 20 so the embedded NUL stays in the value. The value also
    // holds a line shaped like a field header, which the length-prefixed layout must keep as value
    // bytes.
    const std::string hostile = std::string("a/../b\nname 9\n\0\x1b[31m", 20) + std::string(10000, 'x');
    FieldRecord record;
    record.set("name", hostile);
    record.set("empty", "");
    record.setNumber("attributes", 0x840);
    const auto decoded = FieldRecord::decode(record.encode());
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->get("name"), hostile);
    EXPECT_EQ(decoded->get("empty"), "");
    // getNumber is bounded by its last two arguments. 0x840 is 2112, which lies within
    // 0..0xFFFFFFFF but above 0x7FF (2047), so the second call gives nothing.
    EXPECT_EQ(decoded->getNumber("attributes", 0, 0xFFFFFFFF), 0x840);
    EXPECT_FALSE(decoded->getNumber("attributes", 0, 0x7FF));
    // An absent key is falsy, unlike the present empty value checked above.
    EXPECT_FALSE(decoded->get("missing"));
}

TEST(FieldRecord, RefusesDamagedFiles) {
    const char* const damaged[] = {
        "",                                               // empty
        "tgspool-record 2\n",                             // other layout version
        "tgspool-record 1\nname 5\nabc\n",                // value shorter than its length
        "tgspool-record 1\nname 3\nabcd\n",               // no newline after the value
        "tgspool-record 1\nname 3\nabc",                  // cut off
        "tgspool-record 1\nname -1\n\n",                  // negative length
        "tgspool-record 1\nname 99999999999999999\nx\n",  // absurd length
        "tgspool-record 1\nName 1\nx\n",                  // key outside a-z and '-'
        "tgspool-record 1\nname 1\nx\nname 1\ny\n",       // key twice
        "tgspool-record 1\nname1\nx\n",                   // no space before the length
    };
    // Each damaged layout must be refused as a whole, and the failing input is printed with the
    // failure.
    for (const char* bytes : damaged)
        EXPECT_FALSE(FieldRecord::decode(bytes)) << bytes;
}

// A record as large as an entry may be, made of distinct empty fields: the
// decoder must find duplicates without comparing every key with every
// other (which took minutes for such a record), and must still notice one
// duplicate at the far end.
TEST(FieldRecord, ARecordOfManyKeysDecodesAndItsLastDuplicateIsFound) {
    // Turns an index into five base-26 letters, least significant first: 0 gives aaaaa and 27
    // gives bbaaa. 26^5 keys are far more than the loop makes, so no two generated keys are equal,
    // and all use only a-z.
    const auto keyOf = [](std::size_t index) {
        std::string key;
        for (int letter = 0; letter < 5; ++letter, index /= 26)
            key += static_cast<char>('a' + index % 26);
        return key;
    };
    std::string bytes = "tgspool-record 1\nname 1\nx\n";
    std::size_t count = 0;
    // Each field adds 9 bytes: five letters, a space and 0, and two newlines. The 16-byte margin
    // stops the loop with the record at most kMaxEntrySize - 8 bytes.
    while (bytes.size() + 16 < kMaxEntrySize)
        bytes += keyOf(count++) + " 0\n\n";
    ASSERT_GT(count, 100000u);
    const auto decoded = FieldRecord::decode(bytes);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->get("name"), "x");
    EXPECT_EQ(decoded->get(keyOf(count - 1)), "");
    // keyOf(0) is aaaaa, the first generated key, so its copy at the end makes the one duplicate
    // pair span the whole record.
    EXPECT_FALSE(FieldRecord::decode(bytes + keyOf(0) + " 0\n\n"));
}

TEST(PortTarget, ParsesEachKind) {
    const auto device = PortTarget::parse("device:/dev/usb/lp0");
    ASSERT_TRUE(device);
    EXPECT_EQ(device->kind, PortTarget::Kind::Device);
    EXPECT_EQ(device->path, "/dev/usb/lp0");

    const auto tcp = PortTarget::parse("tcp:127.0.0.1:9100");
    ASSERT_TRUE(tcp);
    EXPECT_EQ(tcp->kind, PortTarget::Kind::Tcp);
    EXPECT_EQ(tcp->host, "127.0.0.1");
    EXPECT_EQ(tcp->port, 9100);

    // The kind is the text before the first colon. For unix the rest is kept whole, so the colon
    // inside the socket name stays in the path.
    const auto unix = PortTarget::parse("unix:/tmp/sim:device.sock");
    ASSERT_TRUE(unix);
    EXPECT_EQ(unix->kind, PortTarget::Kind::Unix);
    EXPECT_EQ(unix->path, "/tmp/sim:device.sock");

    const auto file = PortTarget::parse("file:out.prn");
    ASSERT_TRUE(file);
    EXPECT_EQ(file->kind, PortTarget::Kind::File);
}

TEST(PortTarget, RefusesMalformedTargets) {
    // Refused inputs: no kind, an unknown kind, an empty path or host, a missing port, ports 0 and
    // 65536 outside 1..65535, a port with a non-digit or a sign, a unix path of 201 bytes, longer
    // than a socket address holds, and a file path with a NUL kept by the 8-byte length.
    const std::string refused[] = {
        "",
        "/dev/usb/lp0",
        "lpt:/dev/lp0",
        "device:",
        "file:",
        "tcp:127.0.0.1",
        "tcp::9100",
        "tcp:127.0.0.1:0",
        "tcp:127.0.0.1:65536",
        "tcp:127.0.0.1:91x0",
        "tcp:127.0.0.1:-1",
        "unix:/" + std::string(200, 's'),
        std::string("file:a\0b", 8),
    };
    for (const auto& text : refused)
        EXPECT_FALSE(PortTarget::parse(text)) << text;
}

TEST(ReadingDocument, OnlyTheTwoReadCommandsWaitForAReply) {
    EXPECT_TRUE(isReadingDocument("Tgq4mon_DllGetStatus"));
    EXPECT_TRUE(isReadingDocument("Tgq4mon_DllGetParam"));
    // The match is exact and case-sensitive, so neither a trailing space nor a lowercase first
    // letter makes a reading document.
    for (const char* other : {"Tgq4mon_DllSetParam", "Tgq4mon_DllResetprinter", "testprint",
                              "Tgq4mon_DllGetParam ", "tgq4mon_DllGetParam"}) {
        EXPECT_FALSE(isReadingDocument(other)) << other;
    }
}

TEST(ReadingDocument, ReplyValueLayout) {
    // The printer name goes in verbatim, spaces and parentheses included, between GetDevRes, and a
    // closing comma.
    EXPECT_EQ(replyValueName("T410 (copy 2)"), "GetDevRes,T410 (copy 2),");
    const std::vector<std::uint8_t> reply{0x01, 0x02, '0', '5', '\r', '\n'};
    // The value is four zero bytes, then the bytes 1, 0, 0, 0, then the reply unchanged, so a
    // 6-byte reply gives 14 bytes.
    const std::vector<std::uint8_t> expected{0, 0, 0, 0, 1, 0, 0, 0, 0x01, 0x02, '0', '5', '\r', '\n'};
    EXPECT_EQ(replyValue(reply), expected);
}

TEST(PrinterSelection, FlagsPickLocalConnectionsOrOneServer) {
    std::vector<PrinterDefinition> installed(3);
    installed[0].name = "local";
    installed[1].name = "on-a";
    installed[1].serverName = "\\\\a";
    installed[2].name = "on-b";
    installed[2].serverName = "\\\\b";
    // Joins the selected names with semicolons so both order and repeats show in one string.
    const auto names = [&](std::uint32_t flags, std::string_view server) {
        std::string joined;
        for (const auto& printer : selectPrinters(flags, server, installed))
            joined += printer.name + ";";
        return joined;
    };
    // LOCAL picks printers without a server name, and CONNECTIONS picks those with one. NAME with
    // an empty server gives the local ones, with a server only that server's, and with an unknown
    // server none. Combined flags keep installed order and list each printer once.
    EXPECT_EQ(names(PRINTER_ENUM_LOCAL, ""), "local;");
    EXPECT_EQ(names(PRINTER_ENUM_CONNECTIONS, ""), "on-a;on-b;");
    EXPECT_EQ(names(PRINTER_ENUM_LOCAL | PRINTER_ENUM_CONNECTIONS, ""), "local;on-a;on-b;");
    EXPECT_EQ(names(PRINTER_ENUM_NAME, ""), "local;");
    EXPECT_EQ(names(PRINTER_ENUM_NAME, "\\\\b"), "on-b;");
    EXPECT_EQ(names(PRINTER_ENUM_NAME, "\\\\c"), "");
    EXPECT_EQ(names(PRINTER_ENUM_NAME | PRINTER_ENUM_LOCAL, ""), "local;");
}

}  // namespace
}  // namespace spool

TEST(DeviceOpenFailure, SaysWhatTheUserCanDo) {
    const struct {
        int error;
        const char* group;
        const char* text;
    } cases[] = {
        {EACCES, "lp",
         "cannot open the printer device /dev/usb/lp0: Permission denied. This user needs read and write "
         "access to it: add the user to group lp (sudo usermod -aG lp \"$USER\") and log in again."},
        {EPERM, "", "add the user to group lp "},
        {EACCES, "scanner", "add the user to group scanner (sudo usermod -aG scanner \"$USER\")"},
        {EACCES, "root", "ask the administrator to give it, for example by handing the device to group lp."},
        {ENOENT, "", "No such file or directory. Is the printer connected and switched on?"},
        {EBUSY, "lp", "Another program is using the printer."},
        {EIO, "lp", "cannot open the printer device /dev/usb/lp0: Input/output error."},
    };
    for (const auto& c : cases) {
        const std::string text = spool::deviceOpenFailure("/dev/usb/lp0", c.error, c.group);
        // Each case pins only a distinctive part of the message. With an empty group the advice
        // still names group lp, and for group root the user is sent to the administrator instead
        // of usermod.
        EXPECT_NE(text.find(c.text), std::string::npos) << text;
    }
}
