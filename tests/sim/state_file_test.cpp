// SPDX-License-Identifier: Apache-2.0
// The state file: readable text that survives a round trip, refuses bad
// lines with their number, and is replaced atomically.
#include "state_file.h"

#include "state_store.h"

#include <dirent.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <string>

namespace {

using namespace tgsim;

// Puts values at both ends of each range (-128 and 127, -32768 and 32767, 0, 255 and 65535). A
// round trip that truncated a value or lost its sign would then show up as a difference.
PrinterState unusualState() {
    PrinterState state;
    state.status = 42;
    state.dipSwitches = {true, false, true, false, false, false, false, false, false, true};
    state.stored.parameterBytes = {0xFF, 0x00, 0x1B};
    state.stored.thermalDensity = -128;
    state.stored.transferDensity = 127;
    state.stored.positionAdjustments = {-32768, 32767, -1, 0, 1, -250};
    state.stored.ipAddress = {10, 0, 0, 1};
    state.stored.subnetMask = {255, 255, 255, 0};
    state.stored.gateway = {10, 0, 0, 254};
    state.stored.dhcpBootp = 200;
    state.stored.rarp = 1;
    state.stored.port = 0;
    state.inUse.port = 65535;
    state.inUse.thermalDensity = 5;
    return state;
}

TEST(StateFileTest, RoundTripKeepsEveryValue) {
    const PrinterState state = unusualState();
    const std::string text = formatStateFile(state);
    EXPECT_NE(text.find("stored.ip-address 10.0.0.1\n"), std::string::npos) << text;
    EXPECT_NE(text.find("dip-switches 1010000001\n"), std::string::npos) << text;
    // Relies on PrinterState having an equality operator that compares every field, stored and
    // in-use values alike.
    EXPECT_EQ(parseStateFile(text), state);
}

TEST(StateFileTest, MissingKeysKeepFactoryValuesAndCommentsAreSkipped) {
    // The text has a comment line, an empty line and a CR LF line ending. All three must be
    // accepted, and every key not given keeps its default-constructed value.
    const PrinterState state = parseStateFile("# hand-written\n\nstored.port 256\r\nstatus 3\n");
    PrinterState expected;
    expected.stored.port = 256;
    expected.status = 3;
    EXPECT_EQ(state, expected);
}

// reason is a piece of text that must appear somewhere in the error message; it need not be the
// whole message.
struct BadLine {
    const char* text;
    const char* reason;
};

// Each line is refused either for its key, its value count or its digits, or for a value outside
// the range named in the reason.
const BadLine kBadLines[] = {
    {"colour red", "unknown key"},
    {"status 100", "number from 0 to 99"},
    {"status", "number from"},
    {"status 1 2", "too many values"},
    {"dip-switches 101", "ten digits"},
    {"dip-switches 10100000x1", "ten digits"},
    {"stored.parameters 00 100", "number from 0 to 255"},
    {"stored.parameters 00 00", "number from 0 to 255"},
    {"stored.densities 0 128", "number from -128 to 127"},
    {"in-use.positions 1 2 3 4 5 32768", "number from -32768 to 32767"},
    {"stored.ip-address 10.0.0", "address a.b.c.d"},
    {"stored.gateway 10.0.0.256", "number from 0 to 255"},
    {"stored.subnet-mask 1.2.3.4.5", "number from 0 to 255"},
    {"stored.port 65536", "number from 0 to 65535"},
    {"stored.port -1", "number from 0 to 65535"},
};

class StateFileBadLineTest : public testing::TestWithParam<BadLine> {};

TEST_P(StateFileBadLineTest, IsRefusedWithItsLineNumber) {
    const std::string text = std::string("status 1\n") + GetParam().text + "\n";
    try {
        parseStateFile(text);
        // Reached only when parsing succeeds. An exception of any other type escapes the catch
        // below and fails the test on its own.
        FAIL() << "accepted: " << GetParam().text;
    } catch (const StateFileError& error) {
        const std::string message = error.what();
        EXPECT_NE(message.find("line 2"), std::string::npos) << message;
        EXPECT_NE(message.find(GetParam().reason), std::string::npos) << message;
    }
}

INSTANTIATE_TEST_SUITE_P(Lines, StateFileBadLineTest, testing::ValuesIn(kBadLines));

class StateStoreTest : public testing::Test {
protected:
    void SetUp() override {
        // mkdtemp rewrites the XXXXXX in place, so the pattern must be a writable array and not a
        // string literal.
        char pattern[] = "/tmp/t410sim-state-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        m_directory = pattern;
    }
    // Entries are removed with unlink, so a test that creates a subdirectory must remove it
    // itself, as AFailedSaveIsReportedAndLeavesNothingBehind does.
    void TearDown() override {
        if (DIR* directory = opendir(m_directory.c_str())) {
            while (const dirent* entry = readdir(directory)) {
                if (entry->d_name[0] != '.') {
                    unlink((m_directory + "/" + entry->d_name).c_str());
                }
            }
            closedir(directory);
        }
        rmdir(m_directory.c_str());
    }
    // Counts names that do not start with a dot, so "." and ".." are left out.
    size_t fileCount() const {
        size_t count = 0;
        DIR* directory = opendir(m_directory.c_str());
        while (const dirent* entry = readdir(directory)) {
            count += entry->d_name[0] != '.';
        }
        closedir(directory);
        return count;
    }

    std::string m_directory;
};

TEST_F(StateStoreTest, SavesLoadsAndLeavesNoTemporaryFile) {
    const StateStore store(m_directory + "/printer.state");
    // load() gives an empty optional while no file exists yet. save() returns an empty string when
    // it succeeds.
    EXPECT_FALSE(store.load().has_value());
    EXPECT_EQ(store.save(PrinterState{}), "");
    EXPECT_EQ(store.save(unusualState()), "");
    EXPECT_EQ(store.load(), unusualState());
    // The second save replaced the first, and no temporary file remains next to the state file.
    EXPECT_EQ(fileCount(), 1u);
}

TEST_F(StateStoreTest, AFailedSaveIsReportedAndLeavesNothingBehind) {
    const StateStore store(m_directory + "/printer.state");
    ASSERT_EQ(store.save(unusualState()), "");
    // A directory in the way of the rename makes the save fail after the
    // temporary file was written; that file must not stay.
    const std::string inTheWay = m_directory + "/in-the-way";
    ASSERT_EQ(mkdir(inTheWay.c_str(), 0700), 0);
    std::ofstream(inTheWay + "/keep") << "x";
    // The target path is a directory that is not empty, so this save must fail and return a
    // non-empty error text.
    EXPECT_NE(StateStore(inTheWay).save(PrinterState{}), "");
    // The two entries are the earlier state file and the in-the-way directory, so no temporary
    // file was left behind.
    EXPECT_EQ(fileCount(), 2u);
    EXPECT_EQ(store.load(), unusualState());
    unlink((inTheWay + "/keep").c_str());
    rmdir(inTheWay.c_str());
}

// A file that cannot be parsed must make load() throw, not return an empty optional as for a
// missing file.
TEST_F(StateStoreTest, AnUnreadableFileIsAnError) {
    const std::string path = m_directory + "/printer.state";
    std::ofstream(path) << "status banana\n";
    EXPECT_THROW(StateStore(path).load(), StateFileError);
}

}  // namespace
