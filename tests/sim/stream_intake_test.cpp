// SPDX-License-Identifier: Apache-2.0
// Telling a print job from commands by the first bytes of a connection.
#include "stream_intake.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using tgsim::Bytes;
using tgsim::StreamIntake;

Bytes bytesOf(const std::string& text) {
    return Bytes(text.begin(), text.end());
}

// Each chunk is passed to one take() call. kind, commands and job are the expected results after
// finish().
struct IntakeCase {
    const char* name;
    std::vector<std::string> chunks;  // as received
    StreamIntake::Kind kind;
    std::string commands;  // handed on as commands, finish() included
    std::string job;
};

class StreamIntakeCases : public testing::TestWithParam<IntakeCase> {};

TEST_P(StreamIntakeCases, SortsTheStream) {
    const IntakeCase& c = GetParam();
    StreamIntake intake;
    std::string commands;
    for (const std::string& chunk : c.chunks) {
        // take() returns the bytes it hands on as commands. The bytes kept as a print job are read
        // later through job().
        const Bytes out = intake.take(reinterpret_cast<const uint8_t*>(chunk.data()), chunk.size());
        commands.append(out.begin(), out.end());
    }
    const Bytes rest = intake.finish();
    commands.append(rest.begin(), rest.end());
    EXPECT_EQ(intake.kind(), c.kind);
    EXPECT_EQ(commands, c.commands);
    EXPECT_EQ(intake.job(), bytesOf(c.job));
    // None of these cases reaches kMaxJobSize.
    EXPECT_FALSE(intake.jobTooLong());
}

// A stream that starts with RaS2 is a print job, and the job keeps those four bytes. If the sync
// word is split across chunks, it is still recognised. A mismatch at any byte, or a stream that
// ends before four bytes, hands on every byte held so far as commands. The last argument names
// each instance after its case.
INSTANTIATE_TEST_SUITE_P(
    StreamIntake, StreamIntakeCases,
    testing::Values(
        IntakeCase{"Command",
                   {"\x1b"
                    "A0\r\n"},
                   StreamIntake::Kind::Commands,
                   "\x1b"
                   "A0\r\n",
                   ""},
        IntakeCase{"PrintJob", {"RaS2page"}, StreamIntake::Kind::PrintJob, "", "RaS2page"},
        IntakeCase{"SyncWordSplit", {"R", "aS", "2p", "age"}, StreamIntake::Kind::PrintJob, "", "RaS2page"},
        IntakeCase{"AlmostSyncWord", {"Ra", "S3x"}, StreamIntake::Kind::Commands, "RaS3x", ""},
        IntakeCase{"EndsBeforeDecided", {"Ra"}, StreamIntake::Kind::Commands, "Ra", ""},
        IntakeCase{"Empty", {}, StreamIntake::Kind::Commands, "", ""}),
    [](const testing::TestParamInfo<IntakeCase>& param) { return std::string(param.param.name); });

TEST(StreamIntake, JobLongerThanThePrinterTakesIsCutAndMarked) {
    StreamIntake intake;
    // With M = kMaxJobSize, the job holds 4 + M/2 + 1 bytes after the first chunk, which is within
    // M for any M of 10 or more. The second chunk would take it past M.
    const Bytes chunk(StreamIntake::kMaxJobSize / 2 + 1, 'x');
    const Bytes sync = bytesOf("RaS2");
    intake.take(sync.data(), sync.size());
    intake.take(chunk.data(), chunk.size());
    EXPECT_FALSE(intake.jobTooLong());
    intake.take(chunk.data(), chunk.size());
    EXPECT_TRUE(intake.jobTooLong());
    // The job is cut to exactly M bytes, counting the sync word, instead of being dropped.
    EXPECT_EQ(intake.job().size(), StreamIntake::kMaxJobSize);
}

}  // namespace
