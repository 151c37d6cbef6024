// SPDX-License-Identifier: Apache-2.0
#include "element_table.h"

#include "element_values.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>

namespace {

using tgclient::ElementInfo;
using tgclient::findElement;
using tgclient::Record;

// Every element name of the header, spelled once: the table must name each
// element of each record exactly as the header does, without "TG_".
#define TG_ELEMENT(record, name) \
    { #name, record, TG_##name }
// The macro turns each name into its string and pastes "TG_" in front of it for the index. A
// header constant that is renamed or removed stops the build, and a table entry spelled
// differently fails the test.
struct HeaderName {
    const char* name;
    Record record;
    int index;
} const kHeaderNames[] = {
    TG_ELEMENT(Record::Param, dipSwitch1),
    TG_ELEMENT(Record::Param, dipSwitch2),
    TG_ELEMENT(Record::Param, dipSwitch3),
    TG_ELEMENT(Record::Param, dipSwitch4),
    TG_ELEMENT(Record::Param, dipSwitch5),
    TG_ELEMENT(Record::Param, dipSwitch6),
    TG_ELEMENT(Record::Param, dipSwitch7),
    TG_ELEMENT(Record::Param, dipSwitch8),
    TG_ELEMENT(Record::Param, dipSwitch9),
    TG_ELEMENT(Record::Param, dipSwitch10),
    TG_ELEMENT(Record::Param, wireBreakErrorAtPowerOn),
    TG_ELEMENT(Record::Param, paperCheckAtPowerOn),
    TG_ELEMENT(Record::Param, errorBuzzer),
    TG_ELEMENT(Record::Param, cutterMode),
    TG_ELEMENT(Record::Param, autoTopAlignment),
    TG_ELEMENT(Record::Param, autoCutReturnTime),
    TG_ELEMENT(Record::Param, thinPaperMode),
    TG_ELEMENT(Record::Param, blackMarkEdge),
    TG_ELEMENT(Record::Param, zeroSlash),
    TG_ELEMENT(Record::Param, startupState),
    TG_ELEMENT(Record::Param, feedSwitchPrint),
    TG_ELEMENT(Record::Param, autoCutFeed),
    TG_ELEMENT(Record::Param, parallelAckWidth),
    TG_ELEMENT(Record::Param, inputPrime),
    TG_ELEMENT(Record::Param, autoStatusSend),
    TG_ELEMENT(Record::Param, backFeedSpeed),
    TG_ELEMENT(Record::Param, coverCloseStopPosition),
    TG_ELEMENT(Record::Param, printDirection),
    TG_ELEMENT(Record::Param, mirrorPrint),
    TG_ELEMENT(Record::Adjust, thermalDensity),
    TG_ELEMENT(Record::Adjust, transferDensity),
    TG_ELEMENT(Record::Adjust, feedAdjust),
    TG_ELEMENT(Record::Adjust, cutPositionAdjust),
    TG_ELEMENT(Record::Adjust, autoCutFeedAdjust),
    TG_ELEMENT(Record::Adjust, returnPositionAdjust),
    TG_ELEMENT(Record::Adjust, standbyPositionAdjust),
    TG_ELEMENT(Record::Adjust, xPositionAdjust),
    TG_ELEMENT(Record::Address, ipAddress),
    TG_ELEMENT(Record::Address, subnetMask),
    TG_ELEMENT(Record::Address, gateway),
    TG_ELEMENT(Record::Address, dhcpBootp),
    TG_ELEMENT(Record::Address, rarp),
    TG_ELEMENT(Record::Address, port),
};
#undef TG_ELEMENT

// The table lists the param, adjust and address elements, each in index order. findElement and
// elementAt must both return the table's own entry and not a copy. Names match exactly and are
// case-sensitive: a "TG_" prefix, a change of case or a trailing space all give null, and so does
// the empty name.
TEST(ElementTable, NamesAreTheHeadersInRecordOrder) {
    const auto table = tgclient::elementTable();
    ASSERT_EQ(table.size(), std::size(kHeaderNames));
    for (std::size_t i = 0; i < table.size(); ++i) {
        const HeaderName& expected = kHeaderNames[i];
        EXPECT_EQ(table[i].name, expected.name);
        EXPECT_EQ(table[i].record, expected.record) << expected.name;
        EXPECT_EQ(table[i].index, expected.index) << expected.name;
        EXPECT_EQ(findElement(expected.name), &table[i]);
        EXPECT_EQ(&tgclient::elementAt(expected.record, expected.index), &table[i]);
    }
    for (const char* unknown :
         {"", "TG_thermalDensity", "ThermalDensity", "thermaldensity", "dipSwitch0", "port "}) {
        EXPECT_EQ(findElement(unknown), nullptr) << unknown;
    }
}

TEST(ElementTable, OnlyTheDipSwitchesAreReadOnly) {
    for (const ElementInfo& element : tgclient::elementTable()) {
        // Uses TG_dipSwitch10 as the highest dip switch index, since the switches are the first
        // ten params, 0 to 9.
        const bool dip = element.record == Record::Param && element.index <= TG_dipSwitch10;
        EXPECT_EQ(element.readOnly, dip) << element.name;
    }
}

// Each text sits inside or at an edge of its element's range. formatValue must give back the same
// text, so values are written without a plus sign or leading zeros.
TEST(ElementValues, TextsInsideAndAtTheEdgesOfEachRange) {
    struct Case {
        const char* name;
        const char* text;
        std::int32_t value;
    } const cases[] = {
        {"wireBreakErrorAtPowerOn", "1", 1},
        {"autoCutReturnTime", "2", 2},
        {"backFeedSpeed", "0", 0},
        {"thermalDensity", "-10", -10},
        {"thermalDensity", "10", 10},
        {"transferDensity", "-1", -1},
        {"feedAdjust", "-99", -99},
        {"standbyPositionAdjust", "99", 99},
        {"xPositionAdjust", "-1057", -1057},
        {"xPositionAdjust", "1057", 1057},
        {"dhcpBootp", "1", 1},
        {"rarp", "0", 0},
        {"port", "10000", 10000},
        {"port", "65525", 65525},
    };
    for (const Case& c : cases) {
        const ElementInfo* element = findElement(c.name);
        ASSERT_NE(element, nullptr) << c.name;
        const auto parsed = tgclient::parseValue(*element, c.text);
        // parsed.value is empty on refusal, so the error text is printed to explain the failure.
        ASSERT_TRUE(parsed.value) << c.name << "=" << c.text << ": " << parsed.error;
        EXPECT_EQ(*parsed.value, c.value);
        EXPECT_EQ(tgclient::formatValue(*element, c.value), c.text);
    }
}

// Only plain decimal text is taken: "+1", "01", "1.5" and "" are refused for thermal density.
// 4294967296, one past the largest 32-bit unsigned value, is refused rather than wrapped. A dip
// switch is refused as read-only even with a valid 1.
TEST(ElementValues, RefusedTextsNameTheElementAndItsRange) {
    struct Case {
        const char* name;
        const char* text;
        const char* errorPart;
    } const cases[] = {
        {"errorBuzzer", "2", "errorBuzzer takes a whole number from 0 to 1"},
        {"mirrorPrint", "3", "mirrorPrint takes a whole number from 0 to 2"},
        {"mirrorPrint", "-1", "from 0 to 2"},
        {"thermalDensity", "11", "thermalDensity takes a whole number from -10 to 10"},
        {"thermalDensity", "-11", "from -10 to 10"},
        {"thermalDensity", "1.5", "from -10 to 10"},
        {"thermalDensity", "+1", "from -10 to 10"},
        {"thermalDensity", "", "from -10 to 10"},
        {"thermalDensity", "01", "from -10 to 10"},
        {"feedAdjust", "100", "from -99 to 99"},
        {"xPositionAdjust", "1058", "from -1057 to 1057"},
        {"port", "9999", "port takes a whole number from 10000 to 65525"},
        {"port", "65526", "from 10000 to 65525"},
        {"port", "4294967296", "from 10000 to 65525"},
        {"ipAddress", "10.0.0", "ipAddress takes an IPv4 address a.b.c.d"},
        {"gateway", "10.0.0.256", "gateway takes an IPv4 address"},
        {"dipSwitch3", "1", "dipSwitch3 is read only"},
    };
    for (const Case& c : cases) {
        const auto parsed = tgclient::parseValue(*findElement(c.name), c.text);
        EXPECT_FALSE(parsed.value) << c.name << "=" << c.text;
        // Checks for a part of the message, so it may carry more text around the name and range.
        EXPECT_NE(parsed.error.find(c.errorPart), std::string::npos)
            << c.name << "=" << c.text << ": " << parsed.error;
    }
}

// The address elements hold their four bytes in memory order, byte 0 = a.
TEST(ElementValues, AddressesAreDottedQuadsInMemoryOrder) {
    // The four octets are copied out of the int32 in memory order, so byte 0 is the first number,
    // whatever the host's byte order.
    const ElementInfo& ip = *findElement("ipAddress");
    const auto parsed = tgclient::parseValue(ip, "192.168.10.20");
    ASSERT_TRUE(parsed.value);
    std::uint8_t bytes[4];
    std::memcpy(bytes, &*parsed.value, sizeof bytes);
    EXPECT_EQ(bytes[0], 192);
    EXPECT_EQ(bytes[1], 168);
    EXPECT_EQ(bytes[2], 10);
    EXPECT_EQ(bytes[3], 20);
    EXPECT_EQ(tgclient::formatValue(ip, *parsed.value), "192.168.10.20");
    // -1 has all bits set, so it formats as four 255s; 0 formats as 0.0.0.0.
    EXPECT_EQ(tgclient::formatValue(*findElement("subnetMask"), -1), "255.255.255.255");
    EXPECT_EQ(tgclient::formatValue(*findElement("gateway"), 0), "0.0.0.0");
}

// Four elements differ, but dipSwitch4 is not reported. The names are gathered in a set, so the
// order of the differences does not matter.
TEST(ElementValues, DifferencesLeaveOutTheDipSwitches) {
    tgclient::PrinterRecords from;
    tgclient::PrinterRecords to;
    to.param[TG_dipSwitch4] = 1;
    to.param[TG_backFeedSpeed] = 2;
    to.adjust[TG_xPositionAdjust] = -5;
    to.address[TG_port] = 10000;
    const auto differences = tgclient::differingElements(from, to);
    std::set<std::string> names;
    for (const auto& difference : differences) {
        names.insert(std::string(difference.element->name));
    }
    EXPECT_EQ(names, (std::set<std::string>{"backFeedSpeed", "xPositionAdjust", "port"}));
}

}  // namespace
